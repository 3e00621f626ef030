#pragma once
// Sprite pictures for one SDL renderer (internal): picture files below the assets root, loaded
// with SDL2_image on first use and kept. A picture that is missing or does not decode is
// logged once and drawn as a placeholder from then on. Paths that would leave the assets root
// are refused like any other asset path.

#include <map>
#include <string>

#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

struct Picture {
    SDL_Texture* texture = nullptr;  // owned by the book
    int width = 0;
    int height = 0;
};

class PictureBook {
public:
    explicit PictureBook(SDL_Renderer* renderer) : renderer_(renderer) {}
    PictureBook(const PictureBook&) = delete;
    PictureBook& operator=(const PictureBook&) = delete;

    // The picture at `path` (below the assets root), or an empty one.
    Picture Get(const std::string& path);

private:
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };
    SDL_Renderer* renderer_;
    std::map<std::string, Entry> pictures_;  // failures are kept too, with no texture
};

}  // namespace engine::sdl
