/*
 * All three drag callbacks go through Pass, which looks the target up again each time and reports
 * whether something took the event. Only the end-drag answer counts: a failed drop leaves the
 * overlay up for another try.
 */
#include "screens/guide/GuidePlacePet.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "screens/guide/GuidePassThrough.h"

namespace bloomhold {

void GuidePlacePet::Show(std::function<void()> onDone) {
    onDone_ = std::move(onDone);
    gameObject().SetActive(true);
    if (engine::Image* mask = guideMask_.Get()) mask->SetRaycastTarget(false);
}

void GuidePlacePet::Hide() { gameObject().SetActive(false); }

bool GuidePlacePet::Pass(engine::PointerEventData& e, engine::PointerEventKind kind) {
    engine::GameObject* target = target_.Get();
    if (target == nullptr || target->rectTransform() == nullptr) return false;
    return GuidePassThrough::PassEventToTarget(*target->rectTransform(), e, kind);
}

void GuidePlacePet::OnBeginDrag(engine::PointerEventData& e) { Pass(e, engine::PointerEventKind::BeginDrag); }

void GuidePlacePet::OnDrag(engine::PointerEventData& e) {
    Pass(e, engine::PointerEventKind::PointerEnter);
    Pass(e, engine::PointerEventKind::Drag);
}

void GuidePlacePet::OnEndDrag(engine::PointerEventData& e) {
    if (!Pass(e, engine::PointerEventKind::EndDrag) || !onDone_) return;
    std::function<void()> done = std::move(onDone_);
    // A moved-from std::function holds an unspecified value, so it is emptied explicitly. Doing
    // this before the call lets the action call Show again without its new action being wiped.
    onDone_ = nullptr;
    Hide();
    done();
}

}  // namespace bloomhold
