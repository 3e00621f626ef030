#pragma once
// Draws the immediate-mode UI's draw lists onto one SDL renderer (internal to the desktop
// backend; the window and the screenshot both use it), over whatever is drawn already: each
// command's triangles with SDL_RenderGeometry inside its clip rectangle, textured with the
// font picture, scaled from UI units to pixels.

#include <vector>

#include "engine/sdl/SdlHandles.h"

namespace engine {
class ImmediateUi;
}

namespace engine::sdl {

class GuiDrawer {
public:
    explicit GuiDrawer(SDL_Renderer* renderer) : renderer_(renderer) {}
    GuiDrawer(const GuiDrawer&) = delete;
    GuiDrawer& operator=(const GuiDrawer&) = delete;

    // Draws this frame's pass of `ui`; nothing when no pass ran.
    void Draw(const ImmediateUi& ui);

private:
    SDL_Renderer* renderer_;
    TexturePtr font_;
    const unsigned char* fontPixels_ = nullptr;
    std::vector<float> positions_;
};

// Draws the current engine's immediate-mode UI, if it has one, with a drawer made for this
// renderer (screenshots).
void DrawCurrentGui(SDL_Renderer* renderer);

}  // namespace engine::sdl
