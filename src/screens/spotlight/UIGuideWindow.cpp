/*
 * Runs one spotlight showing from the shrinking circle to the report. Show stores the request and
 * blocks input, OnMaskShown gives input back and reveals the hand and text, and the pointer
 * handlers forward presses until one of them leads to Complete. FinishGuide then ends the showing,
 * at once or after the delay. The flag completed_ closes the pointer handlers, and inputHeld_
 * records whether this window has the event system switched off.
 */
#include "screens/spotlight/UIGuideWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Text.h"
#include "foundation/log/Dbg.h"
#include "screens/guide/GuidePassThrough.h"
#include "screens/spotlight/UIGuideMask.h"

namespace bloomhold {

void UIGuideWindow::Show(std::string guideName, int guideType, float delayTime, engine::RectTransform& target,
                         std::string remindContent, std::string remindNodeName, bool compulsory, int handType) {
    guideName_ = std::move(guideName);
    guideType_ = guideType;
    delayTime_ = delayTime;
    target_ = &target.gameObject();
    remindContent_ = std::move(remindContent);
    remindNodeName_ = std::move(remindNodeName);
    compulsory_ = compulsory;
    handType_ = handType;
    completed_ = false;
    // A finish still waiting from an earlier showing would otherwise close this one and report its
    // name too early.
    CancelInvoke("FinishGuide");
    SetInput(false);  // nothing is pressed while the circle shrinks
    if (engine::Text* text = refs_.remindTxt.Get()) text->SetText("");
    if (engine::GameObject* hand = refs_.hand.Get()) hand->SetActive(false);
    gameObject().SetActive(true);
    if (UIGuideMask* mask = refs_.guideMask.Get())
        mask->Show(target, [this] { OnMaskShown(); });
    else
        OnMaskShown();
}

// Changes the event system only when inputHeld_ changes, so repeated calls do nothing and
// switching on without a hold leaves it as it is.
void UIGuideWindow::SetInput(bool on) {
    engine::EventSystem& events = engine::EventSystem::Current();
    if (!on && !inputHeld_) {
        inputHeld_ = true;
        events.SetEnabled(false);
    } else if (on && inputHeld_) {
        inputHeld_ = false;
        events.SetEnabled(true);
    }
}

void UIGuideWindow::OnDisable() { SetInput(true); }

// Runs from the mask's callback, or straight from Show when there is no mask. If the target has
// gone meanwhile, the hand stays hidden but the reminder still appears.
void UIGuideWindow::OnMaskShown() {
    SetInput(true);
    engine::GameObject* target = target_.Get();
    if (engine::GameObject* hand = refs_.hand.Get(); hand != nullptr && target != nullptr) {
        hand->transform().SetPosition(target->transform().Position());
        hand->SetActive(true);
    }
    if (engine::Text* text = refs_.remindTxt.Get()) text->SetText(remindContent_);
}

// Returns true only when some object handled the event; a position outside the target, or a target
// that no longer exists, gives false.
bool UIGuideWindow::PassEventToTarget(engine::PointerEventData& e, engine::PointerEventKind kind) {
    engine::GameObject* targetObject = target_.Get();
    engine::RectTransform* target = targetObject != nullptr ? targetObject->rectTransform() : nullptr;
    if (target == nullptr || !GuidePassThrough::IsInsideTarget(*target, e.position)) return false;
    const engine::GameObject* current = e.pointerCurrentRaycast.gameObject.Get();
    // Skips this layer and the object the pointer is on, then tries only the first object left. If
    // neither it nor its parents take the event, the search ends with false.
    for (const engine::RaycastResult& hit : engine::EventSystem::Current().RaycastAll(e.position)) {
        engine::GameObject* object = hit.gameObject.Get();
        if (object == nullptr || object == current || object == &gameObject()) continue;
        engine::GameObject* taker = engine::ExecuteEvents::ExecuteHierarchy(object, e, kind);
        if (taker != nullptr) Dbg::Log("spotlight press reached " + taker->Name());
        return taker != nullptr;
    }
    return false;
}

void UIGuideWindow::OnPointerDown(engine::PointerEventData& e) {
    if (completed_) return;
    PassEventToTarget(e, engine::PointerEventKind::PointerDown);
}

void UIGuideWindow::OnPointerUp(engine::PointerEventData& e) {
    if (completed_) return;
    // With type 1 the release is still passed on, but only the click completes.
    if (PassEventToTarget(e, engine::PointerEventKind::PointerUp) && guideType_ == kCompleteOnRelease) Complete();
}

void UIGuideWindow::OnPointerClick(engine::PointerEventData& e) {
    if (completed_) return;
    if (PassEventToTarget(e, engine::PointerEventKind::PointerClick) && guideType_ == kCompleteOnClick) Complete();
}

// Sets completed_ before the delay, so presses during it are no longer forwarded. The hand and
// text go at once, while the dark screen stays until FinishGuide.
void UIGuideWindow::Complete() {
    if (completed_) return;
    completed_ = true;
    if (engine::GameObject* hand = refs_.hand.Get()) hand->SetActive(false);
    if (engine::Text* text = refs_.remindTxt.Get()) text->SetText("");
    if (delayTime_ > 0.0f)
        Invoke("FinishGuide", [this] { FinishGuide(); }, delayTime_);
    else
        FinishGuide();
}

void UIGuideWindow::FinishGuide() {
    // The layer goes first, so whoever onFinish tells already finds it inactive.
    gameObject().SetActive(false);
    if (onFinish) onFinish(guideName_);
}

}  // namespace bloomhold
