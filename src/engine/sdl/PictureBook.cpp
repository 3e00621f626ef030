#include "engine/sdl/PictureBook.h"

#include <SDL_image.h>

#include "engine/assets/TextAssets.h"
#include "engine/log/Log.h"

namespace engine::sdl {

Picture PictureBook::Get(const std::string& path) {
    if (path.empty()) return {};
    auto it = pictures_.find(path);
    if (it == pictures_.end()) {
        Entry entry;
        if (const auto file = TextAssets::Resolve(path)) {
            SurfacePtr surface(IMG_Load(file->string().c_str()));
            if (surface) {
                entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
                entry.width = surface->w;
                entry.height = surface->h;
                if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
            }
            if (!entry.texture)
                Log::Warning("desktop: picture '" + path + "' does not load (" + IMG_GetError() + "); drawing a placeholder", "sdl");
        } else {
            Log::Warning("desktop: picture '" + path + "' is not in the assets; drawing a placeholder", "sdl");
        }
        it = pictures_.emplace(path, std::move(entry)).first;
    }
    return {it->second.texture.get(), it->second.width, it->second.height};
}

}  // namespace engine::sdl
