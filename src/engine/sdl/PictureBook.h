#pragma once
// Sprite pictures for one SDL renderer (internal): picture files below the assets root, loaded
// with SDL2_image on first use and kept. A sprite that names no picture of its own is drawn by
// the art manifest's file for its name (ArtIndex.h); vector files (.svg) are rasterised at the
// art's size times the screen's scale, so they stay sharp at any window size. A picture that
// is missing or does not decode is logged once and drawn as a placeholder from then on. Paths
// that would leave the assets root are refused like any other asset path.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/ArtIndex.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {
struct Sprite;
}

namespace engine::sdl {

struct Picture {
    SDL_Texture* texture = nullptr;  // owned by the book
    int width = 0;
    int height = 0;
    const ArtEntry* art = nullptr;  // the drawn art it comes from, if any (its nine-slice border)
    bool opaque = false;            // no see-through pixel: copied without blending at full alpha
};

class PictureBook {
public:
    explicit PictureBook(SDL_Renderer* renderer) : renderer_(renderer) {}
    PictureBook(const PictureBook&) = delete;
    PictureBook& operator=(const PictureBook&) = delete;

    // The screen's size against the 1080 x 1920 reference the art is drawn for (> 0).
    void SetScale(float scale);

    // The picture at `path` (below the assets root), or an empty one.
    Picture Get(const std::string& path);
    // The picture drawing `sprite`: its own picture file, else the art drawn for its name.
    Picture For(const Sprite& sprite);
    // The art drawn for `name`, rasterised for the current scale, or an empty picture.
    Picture Art(std::string_view name);

private:
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        bool opaque = false;
    };
    const ArtIndex& Index();
    Entry Load(const std::string& path, int width, int height) const;

    SDL_Renderer* renderer_;
    float scale_ = 1.0f;
    std::optional<ArtIndex> index_;          // read on first use
    std::map<std::string, Entry> pictures_;  // failures are kept too, with no texture
};

}  // namespace engine::sdl
