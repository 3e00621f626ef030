/*
 * Plays an animation on button presses and keeps a red point in step with the button's
 * pressability, finding the button on first use.
 */
#include "UIFrameWork/widgets/ButtonExtension.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/util/CommonUtil.h"

namespace bloomhold {

engine::Button* ButtonExtension::CachedButton() {
    // A failed lookup leaves button_ empty, so the next call searches again.
    if (!button_) button_ = gameObject().GetComponent<engine::Button>();
    return button_.Get();
}

void ButtonExtension::Start() {
    if (!refs_.ani) return;
    AddListener([this] {
        if (engine::Animator* ani = refs_.ani.Get()) ani->SetTrigger("click");
    });
}

void ButtonExtension::AddListener(std::function<void()> action) {
    if (engine::Button* button = CachedButton()) CommonUtil::AddClickListener(*button, *this, std::move(action));
}

bool ButtonExtension::interactable() {
    engine::Button* button = CachedButton();
    return button != nullptr && button->Interactable();
}

void ButtonExtension::SetInteractable(bool on) {
    if (engine::Button* button = CachedButton()) button->SetInteractable(on);
    // Done outside the button check, so the red point follows `on` even without a button.
    if (engine::GameObject* point = refs_.redPoint.Get()) point->SetActive(on);
}

}  // namespace bloomhold
