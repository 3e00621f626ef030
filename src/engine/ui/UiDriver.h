#pragma once
// Scripted pointer input for headless runs (tests, the automatic player). Every action goes the real
// road: it reports to the input feed and runs one frame, so the event system ray-casts and
// dispatches as it would for a finger. Nothing calls a handler directly.
//   UiDriver ui(runner);
//   ui.Click("UIFramework/UIPopup/ShopWindow/BtnClose");   // press frame + release frame
//   ui.DragWorld({-2, 0, 0}, {2, 0, 0}, *Camera::Main());  // across the field
// Misuse throws: a path naming no object or an object that is not a UI element
// (std::invalid_argument, naming the path), a press while down or a move or release while
// up (std::logic_error).

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class GameObject;
class HeadlessRunner;

class UiDriver {
public:
    explicit UiDriver(HeadlessRunner& runner, int pointerId = 0);

    void Press(Vec2 screen);
    void MoveTo(Vec2 screen);
    void Release();
    void Cancel();
    // Press, then release at the same point (two frames).
    void Tap(Vec2 screen);
    // Taps the centre of a UI element, by its scene path or directly. Whatever is on top at
    // that point takes the press, exactly as for a finger.
    void Click(std::string_view path);
    void Click(const GameObject& widget);
    // Press at `from`, `moves` even steps to `to` (one frame each), release there.
    void Drag(Vec2 from, Vec2 to, int moves = 5);

    // The same at world points seen through a camera.
    void PressWorld(Vec3 world, const Camera& camera);
    void MoveToWorld(Vec3 world, const Camera& camera);
    void DragWorld(Vec3 from, Vec3 to, const Camera& camera, int moves = 5);

    bool IsDown() const { return down_; }
    Vec2 Position() const { return position_; }

    // The screen point at the centre of a UI element's rectangle.
    static Vec2 ScreenPointOf(const GameObject& widget);
    // The object at a scene path, or std::invalid_argument naming the path.
    static GameObject& Find(std::string_view path);

private:
    HeadlessRunner* runner_;
    int id_;
    bool down_ = false;
    Vec2 position_{};
};

}  // namespace engine
