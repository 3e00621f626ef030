/*
 * Picks a frame for an image from its object's components and name alone, and gives an empty name
 * when neither speaks for a button or panel.
 */
#include "engine/sdl/FrameArt.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace engine::sdl {
namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

std::string_view FrameArtOf(const Image& image) {
    const GameObject& object = image.gameObject();
    const std::string& name = object.Name();
    // Selectable is asked before the name, so a button called "ShopPanel" gets the button frame.
    if (object.GetComponent<Selectable>() != nullptr) return name == "BtnClose" ? "ui_close" : "ui_button";
    if (name == "Panel" || EndsWith(name, "Panel") || EndsWith(name, "Frame") || EndsWith(name, "Board")) return "ui_panel";
    return {};
}

}  // namespace engine::sdl
