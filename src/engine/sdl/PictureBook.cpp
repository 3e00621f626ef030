/*
 * Hands out textures by file path or by art name. For sends a sprite to Get or Art, and both look
 * in pictures_ first and call Load on a miss. Load answers a failure with an entry that has no
 * texture, which is stored like a good one, so the same key is not tried again. The Picture
 * returned borrows its texture from the map, whose entries stay until the book goes.
 */
#include "engine/sdl/PictureBook.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/TextAssets.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/DrawFormat.h"

namespace engine::sdl {
namespace {

bool IsVector(const std::string& path) {
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
}

// Rasterised sizes step by an eighth of the scale so a window being resized does not
// rasterise every picture at every intermediate size.
float Stepped(float scale) { return std::max(0.125f, std::round(scale * 8.0f) / 8.0f); }

}  // namespace

void PictureBook::SetScale(float scale) {
    // Zero, negative, infinite and NaN scales are ignored and the old one stays. A scale of 1.3
    // becomes round(10.4) / 8 = 1.25.
    if (scale > 0.0f && std::isfinite(scale)) scale_ = Stepped(scale);
}

const ArtIndex& PictureBook::Index() {
    if (!index_) index_ = ArtIndex::Load();
    return *index_;
}

PictureBook::Entry PictureBook::Load(const std::string& path, int width, int height) const {
    Entry entry;
    const auto file = TextAssets::Resolve(path);
    if (!file) {
        Log::Warning("desktop: picture '" + path + "' is not in the assets; drawing a placeholder", "sdl");
        return entry;
    }
    SurfacePtr surface;
    // Only Art asks for a size. A vector file fetched by path comes with 0 by 0 and goes to
    // IMG_Load, which uses the file's own size.
    if (width > 0 && height > 0 && IsVector(path)) {
        if (SDL_RWops* rw = SDL_RWFromFile(file->string().c_str(), "rb")) {
            surface.reset(IMG_LoadSizedSVG_RW(rw, width, height));
            SDL_RWclose(rw);
        }
    } else {
        surface.reset(IMG_Load(file->string().c_str()));
    }
    if (surface) {
        MadeTexture made = MakeTexture(renderer_, surface.get());
        entry.texture = std::move(made.texture);
        entry.opaque = made.opaque;
        entry.width = surface->w;
        entry.height = surface->h;
    }
    if (!entry.texture)
        Log::Warning("desktop: picture '" + path + "' does not load (" + IMG_GetError() + "); drawing a placeholder", "sdl");
    return entry;
}

Picture PictureBook::Get(const std::string& path) {
    if (path.empty()) return {};
    auto it = pictures_.find(path);
    if (it == pictures_.end()) it = pictures_.emplace(path, Load(path, 0, 0)).first;
    return {it->second.texture.get(), it->second.width, it->second.height, nullptr, it->second.opaque};
}

Picture PictureBook::Art(std::string_view name) {
    const ArtEntry* art = Index().Find(name);
    if (art == nullptr) return {};
    // At least 1 pixel each way, because Load takes a size of 0 to mean no size was asked for.
    const int w = std::clamp(static_cast<int>(std::lround(art->size.x * scale_)), 1, 4096);
    const int h = std::clamp(static_cast<int>(std::lround(art->size.y * scale_)), 1, 4096);
    // A vector picture has one entry per size: art of 200 x 100 at scale 1.25 is kept under its
    // file name plus "@250x125". Other files have a single entry at their own size, whatever the
    // scale.
    const std::string key = IsVector(art->file) ? art->file + "@" + std::to_string(w) + "x" + std::to_string(h) : art->file;
    auto it = pictures_.find(key);
    if (it == pictures_.end()) it = pictures_.emplace(key, Load(art->file, IsVector(art->file) ? w : 0, h)).first;
    return {it->second.texture.get(), it->second.width, it->second.height, art, it->second.opaque};
}

Picture PictureBook::For(const Sprite& sprite) {
    if (!sprite.picture.empty()) return Get(sprite.picture);
    return Art(sprite.name);
}

}  // namespace engine::sdl
