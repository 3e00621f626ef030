#pragma once
// GuideWindow: a tutorial highlight overlay. Its object is a full-screen hit area that
// swallows every press; a press inside its target rectangle is handed through to the real
// element below (GuidePassThrough) and then completes the step:
//   Click   a click that reached something completes;
//   Slider  a press-down that reached something completes (its release is handed through
//           too, without completing).
// The overlay completes once per Show: after that it hands nothing more through until it is
// shown again, so the real button is never pressed twice by one step.
// A stand-in overlay (its screen has no such button yet) completes on a press inside its
// target rectangle without handing anything through, and never waits for anything more.
// GuideClickRotate completes only when the reward its press produced is claimed (a stand-in
// one at once: no spin, no reward).

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace bloomhold {

enum class IgnoreType : std::int32_t { Click = 0, Slider = 1 };

class GuideWindow : public CachedComponent,
                    public engine::IPointerClickHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    GuideWindow() = default;
    GuideWindow(IgnoreType ignoreType, engine::Ref<engine::GameObject> target)
        : ignoreType(ignoreType), target_(std::move(target)) {}

    // Stores the completion action and activates the overlay.
    void Show(std::function<void()> onEnd);
    void Hide();
    // Runs the completion action, if any.
    void InvokeGuideEnd();

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    IgnoreType ignoreType = IgnoreType::Click;
    // Set by the scene when the highlighted screen has no real button to hand the press to;
    // `missingTarget` then names what is missing ("WheelWindow/BtnRotate").
    bool standIn = false;
    std::string missingTarget;
    // The highlighted window sits on the top layer: the tutorial covers it while this
    // overlay's step is on screen.
    bool aimsAtTopWindow = false;
    // Called at each Show before activating: the scene places the target over the real
    // button here (and may set standIn when it finds none).
    std::function<void(GuideWindow&)> onPlaceTarget;

    engine::GameObject* Target() const { return target_.Get(); }
    engine::RectTransform* TargetTransform() const;
    bool IsCompleted() const { return completed_; }

protected:
    virtual void Complete();

private:
    bool Pass(engine::PointerEventData& e, engine::PointerEventKind kind);

    engine::Ref<engine::GameObject> target_;
    std::function<void()> onGuideEnd_;
    bool completed_ = false;
};

class GuideClickRotate : public GuideWindow {
public:
    using GuideWindow::GuideWindow;

protected:
    // Hands the completion to the reward popup's claim (the wheel's spin ends in a reward);
    // without a reward popup that takes a claim action it completes at once.
    void Complete() override;
};

}  // namespace bloomhold
