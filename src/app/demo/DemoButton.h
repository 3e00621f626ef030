#pragma once
// The demo's UI: an overlay canvas with one button, pressed by a scripted finger that goes
// through the real input and event road.

#include <functional>

namespace engine {
class HeadlessRunner;
class Scene;
}  // namespace engine

namespace bloomhold {

// Adds "DemoCanvas/BtnPlant" to the scene; `onClick` runs on every click of the button.
void AddDemoButton(engine::Scene& scene, std::function<void()> onClick);
// Taps the button's centre (a press frame and a release frame).
void ClickDemoButton(engine::HeadlessRunner& runner);

}  // namespace bloomhold
