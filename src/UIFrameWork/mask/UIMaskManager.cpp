/*
 * Switches two full-screen objects on and off from signed counters, one show and hide pair per
 * counter. The counters move even when an object is absent, so paired calls stay balanced in
 * either case. The dim mask is also re-ordered among its siblings on each call, because sibling
 * order decides what it covers.
 */
#include "UIFrameWork/mask/UIMaskManager.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/util/UIConst.h"

namespace bloomhold {

engine::GameObject* UIMaskManager::PopupMaskObject() const {
    engine::Image* image = imgPopupMask_.Get();
    return image != nullptr ? &image->gameObject() : nullptr;
}

void UIMaskManager::ShowTouchMask() {
    ++touchMaskCount_;
    if (engine::GameObject* mask = touchMask_.Get()) mask->SetActive(true);
}

void UIMaskManager::HideTouchMask() {
    --touchMaskCount_;
    // Two shows need two hides: the first leaves 1 and stops here, the second reaches 0 and goes
    // on to deactivate.
    if (touchMaskCount_ > 0) return;
    if (engine::GameObject* mask = touchMask_.Get()) mask->SetActive(false);
}

void UIMaskManager::ShowPopupMask(LucencyType lucency) {
    engine::GameObject* mask = PopupMaskObject();
    // The popup being opened has to become the last sibling after this call, or the mask would
    // cover it.
    if (mask != nullptr) mask->SetAsLastSibling();
    ++popupMaskCount_;
    if (mask == nullptr) return;
    mask->SetActive(true);
    if (!tintPopupMask_) return;
    if (lucency == LucencyType::Penetrate) {
        mask->SetActive(false);
        return;
    }
    const engine::Color c = UIConst::maskColors[static_cast<std::size_t>(lucency)];
    imgPopupMask_->SetColor(c);
}

void UIMaskManager::HidePopupMask() {
    --popupMaskCount_;
    engine::GameObject* mask = PopupMaskObject();
    if (mask == nullptr) return;
    // Directly behind the last child: the front-most popup still open.
    if (const engine::GameObject* parent = mask->Parent()) {
        // The count is unsigned, so a mask that is the only child gets 0 rather than a wrapped 1 -
        // 2. Four children give index 2, just before the last at 3.
        const std::size_t count = parent->ChildCount();
        mask->SetSiblingIndex(count >= 2 ? count - 2 : 0);
    }
    if (popupMaskCount_ < 1) mask->SetActive(false);
}

}  // namespace bloomhold
