#pragma once
// Null-safe setters for the optional references of windows and scene components: each does
// nothing when the reference is empty or its object is gone, so a template that leaves a part
// out (or a test fixture that builds less) never crashes the code that drives it.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace bloomhold::null_safe {

// Shows or hides the object (GameObject::SetActive).
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
// Shows or hides the object that carries the component.
template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
    if (T* p = part.Get()) p->gameObject().SetActive(shown);
}
// Replaces the text.
void SetLabel(const engine::Ref<engine::Text>& text, std::string value);
// Lets the button take presses or not (Selectable::SetInteractable).
void SetPressable(const engine::Ref<engine::Button>& button, bool on);

}  // namespace bloomhold::null_safe
