#pragma once
// Draws the scene as the engine holds it onto one SDL renderer (internal to the desktop
// backend; the window and the screenshot both use it). The order is DrawList's: each camera's
// world and canvases, then the overlay canvases. Sprites with a picture draw it; the rest draw
// as placeholders in the look the scene's PlaceholderGuide gives them (the plain look without
// one), with the sprite's name small on them. Images honour their
// colour, the alpha of every canvas group above, their fill, and a button's tint for its state;
// texts are drawn in DejaVu Sans with rich-text tags left out, fitted into their rectangle.
// Material values the drawer knows: "_FillPhase" blends a sprite toward "_FillColor" (a hit
// flash). A sprite's picture rectangle counts its pixels from the picture's top-left corner.

#include <filesystem>
#include <map>

#include "engine/sdl/DrawCounts.h"
#include "engine/sdl/PictureBook.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SizedTextures.h"
#include "engine/sdl/TextPainter.h"

namespace engine {
class PlaceholderGuide;
class Scene;
}

namespace engine::sdl {

struct DrawItem;
struct DrawPass;

class SceneDrawer {
public:
    explicit SceneDrawer(SDL_Renderer* renderer, std::filesystem::path fontFile = TextPainter::DefaultFontFile());
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Draws the whole picture; the renderer's output should be the engine's screen size.
    void Draw(const Scene& scene);

    // The counts of the last Draw.
    const DrawCounts& Counts() const { return counts_; }

private:
    void DrawPassItems(const DrawPass& pass);
    void DrawItemOf(const DrawPass& pass, const DrawItem& item);

    SDL_Renderer* renderer_;
    TextPainter text_;
    PictureBook pictures_;
    SizedTextures sized_;
    int outputHeight_ = 0;
    DrawCounts counts_;
    const PlaceholderGuide* guide_ = nullptr;  // the scene's, found at each Draw
};

}  // namespace engine::sdl
