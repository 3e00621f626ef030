/*
 * Resolves each reference once into a local pointer, so the null test and the engine call use the
 * same object.
 */
#include "UIFrameWork/scene/NullSafe.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace bloomhold::null_safe {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetLabel(const engine::Ref<engine::Text>& text, std::string value) {
    // Without a text component the string is simply dropped with the parameter.
    if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void SetPressable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get()) b->SetInteractable(on);
}

}  // namespace bloomhold::null_safe
