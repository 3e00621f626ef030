#include "app/demo/DemoButton.h"

#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"

namespace bloomhold {

void AddDemoButton(engine::Scene& scene, std::function<void()> onClick) {
    auto& canvas = scene.CreateObject("DemoCanvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();

    auto& button = scene.CreateObject("BtnPlant", &canvas);
    button.AddComponent<engine::Image>();
    auto& rect = *button.rectTransform();
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});  // bottom centre, above the banner strip
    rect.SetAnchoredPosition({0, 300});
    rect.SetSizeDelta({400, 160});
    // The button keeps the listener for its whole life; it is bound to the button itself.
    auto& b = button.AddComponent<engine::Button>();
    b.OnClick().Subscribe(b, std::move(onClick));

    auto& label = scene.CreateObject("Label", &button);
    label.AddComponent<engine::Text>().SetText("<b>Plant</b>");
}

void ClickDemoButton(engine::HeadlessRunner& runner) {
    engine::UiDriver finger(runner);
    finger.Click("DemoCanvas/BtnPlant");
}

}  // namespace bloomhold
