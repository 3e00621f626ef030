#pragma once
// ButtonExtension: a companion of the button on the same object. With an animator it plays
// the "click" trigger on every press; with a red point, setting the button's pressability
// also shows the red point exactly while the button can be pressed.

#include <functional>

#include "engine/core/Ref.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class Animator;
class Button;
class GameObject;
}  // namespace engine

namespace bloomhold {

struct ButtonExtensionRefs {
    engine::Ref<engine::Animator> ani;       // optional: "click" plays on a press
    engine::Ref<engine::GameObject> redPoint;  // optional: shown while pressable
};

class ButtonExtension : public CachedComponent {
public:
    explicit ButtonExtension(ButtonExtensionRefs refs = {}) : refs_(std::move(refs)) {}

    // Adds `action` to the button's press listeners (owned by this component).
    void AddListener(std::function<void()> action);
    // Whether the button can be pressed; false without a button.
    bool interactable();
    // Sets the button's pressability and, with a red point, shows it exactly when pressable.
    void SetInteractable(bool on);

    const ButtonExtensionRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    engine::Button* CachedButton();

    ButtonExtensionRefs refs_;
    engine::Ref<engine::Button> button_;
};

}  // namespace bloomhold
