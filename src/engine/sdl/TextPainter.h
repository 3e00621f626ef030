#pragma once
// Texts for one SDL renderer (internal): DejaVu Sans at any pixel size, each distinct string
// and size rendered once into a white texture that draws in any colour, or, with an outline,
// into a texture of its colours (the font's own outline under the glyphs) that is copied once.
// Textures not used for a while are let go, so changing numbers do not pile up.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

struct TextImage {
    SDL_Texture* texture = nullptr;  // owned by the painter; null for an empty text
    int width = 0;
    int height = 0;
};

class TextPainter {
public:
    // The font file used when none is given: Debian's DejaVu Sans.
    static std::filesystem::path DefaultFontFile();

    TextPainter(SDL_Renderer* renderer, std::filesystem::path fontFile);
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // False when the font could not be opened (texts are then left out; logged once).
    bool Usable();

    enum class Align { Left, Center, Right };

    // The text at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at line breaks), its lines
    // aligned inside the block.
    TextImage Render(const std::string& text, int pixelSize, int wrapWidth, Align align = Align::Left);

    // The same in `fill` with an outline `outlinePixels` wide in `edge` (its alpha kept) around
    // every glyph; the picture is that much larger on each side and is drawn uncoloured.
    TextImage RenderOutlined(const std::string& text, int pixelSize, int wrapWidth, Align align, int outlinePixels, SDL_Color fill,
                             SDL_Color edge);

    // Ends a frame: textures unused for a few frames are freed.
    void EndFrame();

private:
    TTF_Font* Font(int pixelSize, int outlinePixels = 0);
    using Key = std::tuple<std::string, int, int, Align, int, Uint32, Uint32>;
    template <class Make>
    TextImage Cache(Key key, Make&& make);

    struct Cached {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    bool failed_ = false;
    std::map<std::pair<int, int>, FontPtr> fonts_;  // by pixel size and outline
    std::map<Key, Cached> cache_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
