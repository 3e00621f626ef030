/*
 * A press travels from a pointer callback through Pass to Complete, which leads to InvokeGuideEnd
 * at once or, in GuideClickRotate, possibly later. The flag completed_ guards the click and
 * press-down paths, and only Show clears it. Completing does not hide the overlay; that is left to
 * whoever calls Hide.
 */
#include "screens/guide/GuideWindow.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "screens/guide/GuidePassThrough.h"
#include "screens/guide/RewardClaim.h"

namespace bloomhold {

engine::RectTransform* GuideWindow::TargetTransform() const {
    engine::GameObject* target = target_.Get();
    return target == nullptr ? nullptr : target->rectTransform();
}

void GuideWindow::Show(std::function<void()> onEnd) {
    onGuideEnd_ = std::move(onEnd);
    completed_ = false;
    if (onPlaceTarget) onPlaceTarget(*this);
    gameObject().SetActive(true);
}

void GuideWindow::Hide() { gameObject().SetActive(false); }

void GuideWindow::InvokeGuideEnd() {
    if (onGuideEnd_) onGuideEnd_();
}

void GuideWindow::Complete() { InvokeGuideEnd(); }

bool GuideWindow::Pass(engine::PointerEventData& e, engine::PointerEventKind kind) {
    const engine::RectTransform* target = TargetTransform();
    if (target == nullptr) return false;
    if (standIn) return GuidePassThrough::IsInsideTarget(*target, e.position);
    return GuidePassThrough::PassEventToTarget(*target, e, kind);
}

void GuideWindow::OnPointerClick(engine::PointerEventData& e) {
    if (ignoreType != IgnoreType::Click || completed_) return;
    if (!Pass(e, engine::PointerEventKind::PointerClick)) return;
    // Set before Complete, because the completion action may call Show on this same overlay;
    // setting it afterwards would mark the freshly shown step as already done.
    completed_ = true;
    Complete();
}

void GuideWindow::OnPointerDown(engine::PointerEventData& e) {
    if (ignoreType != IgnoreType::Slider || completed_) return;
    if (!Pass(e, engine::PointerEventKind::PointerDown)) return;
    completed_ = true;
    Complete();
}

void GuideWindow::OnPointerUp(engine::PointerEventData& e) {
    // The release of the press that completed is still handed on, so the target sees it end.
    if (ignoreType != IgnoreType::Slider || standIn) return;
    if (const engine::RectTransform* target = TargetTransform())
        GuidePassThrough::PassEventToTarget(*target, e, engine::PointerEventKind::PointerUp);
}

void GuideClickRotate::Complete() {
    if (standIn) {
        InvokeGuideEnd();  // nothing was pressed: no reward will come to claim
        return;
    }
    // The claim can come long after this press, so the listener holds a Ref and looks the overlay
    // up again instead of keeping a bare this; if the lookup gives null, nothing runs.
    const bool handedOver = SetRewardClaim([self = engine::Ref<GuideWindow>(this)] {
        if (GuideWindow* overlay = self.Get()) overlay->InvokeGuideEnd();
    });
    if (handedOver) return;
    engine::Log::Warning("GuideClickRotate: the reward popup cannot report a claim; the step completes now");
    InvokeGuideEnd();
}

}  // namespace bloomhold
