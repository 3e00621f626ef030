#pragma once
// Texts for one SDL renderer (internal): DejaVu Sans at any pixel size, each distinct string
// and size rendered once into a white texture that draws in any colour. Textures not used for
// a while are let go, so changing numbers do not pile up.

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

    // Ends a frame: textures unused for a few frames are freed.
    void EndFrame();

private:
    TTF_Font* Font(int pixelSize);

    struct Cached {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    bool failed_ = false;
    std::map<int, FontPtr> fonts_;
    std::map<std::tuple<std::string, int, int, Align>, Cached> cache_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
