#pragma once
// UIGuideWindow: the spotlight's full-screen layer. Show darkens the screen but for a circle
// that shrinks onto the target; no input reaches anything while it shrinks (the event system
// is off, and back on when the layer goes away mid-shrink). Then the hand points at the target
// and the reminder shows. Presses on the layer are handed to what lies under them inside the
// target: a press-down never completes; type 1 completes on a click, type 2 on a release, once
// per showing and only when something took the press. After `delayTime` seconds of game time
// (at once when 0) the layer goes away and the manager reports the guide's name.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace bloomhold {

class UIGuideMask;

struct UIGuideWindowRefs {
    engine::Ref<UIGuideMask> guideMask;
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::Text> remindTxt;
    engine::Ref<engine::Button> btnSkip;  // kept for the layout; nothing binds it
};

class UIGuideWindow : public CachedComponent,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
public:
    static constexpr int kCompleteOnClick = 1;
    static constexpr int kCompleteOnRelease = 2;

    explicit UIGuideWindow(UIGuideWindowRefs refs = {}) : refs_(std::move(refs)) {}

    // Called when the guide is done, with its name (the manager sets it).
    std::function<void(const std::string&)> onFinish;

    void Show(std::string guideName, int guideType, float delayTime, engine::RectTransform& target,
              std::string remindContent, std::string remindNodeName, bool compulsory, int handType);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;

    bool Completed() const { return completed_; }
    const std::string& GuideName() const { return guideName_; }
    const UIGuideWindowRefs& Refs() const { return refs_; }

protected:
    void OnDisable() override;

private:
    void OnMaskShown();
    bool PassEventToTarget(engine::PointerEventData& e, engine::PointerEventKind kind);
    void Complete();
    void FinishGuide();
    void SetInput(bool on);

    UIGuideWindowRefs refs_;
    std::string guideName_;
    int guideType_ = kCompleteOnClick;
    float delayTime_ = 0.0f;
    engine::Ref<engine::GameObject> target_;  // the object of the target rectangle
    std::string remindContent_;
    std::string remindNodeName_;
    bool compulsory_ = false;
    int handType_ = 0;
    bool completed_ = false;
    bool inputHeld_ = false;  // this layer switched the event system off
};

}  // namespace bloomhold
