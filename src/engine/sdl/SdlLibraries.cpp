/*
 * Starts SDL, its font library and its image library together and hands out one shared token for
 * them, whose destructor shuts them down in reverse order.
 */
#include "engine/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine::sdl {
namespace {

// A weak reference: it finds a live token without keeping the libraries up itself.
std::weak_ptr<SdlLibraries>& Current() {
    static std::weak_ptr<SdlLibraries> current;
    return current;
}

}  // namespace

std::shared_ptr<SdlLibraries> SdlLibraries::Acquire(std::string* error) {
    if (auto live = Current().lock()) return live;
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("SDL does not start: ") + SDL_GetError();
        return nullptr;
    }
    if (TTF_Init() != 0) {
        if (error) *error = std::string("SDL2_ttf does not start: ") + TTF_GetError();
        // No token exists yet to clean up, so each failing step undoes the earlier ones by hand.
        SDL_Quit();
        return nullptr;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        if (error) *error = std::string("SDL2_image has no PNG support: ") + IMG_GetError();
        TTF_Quit();
        SDL_Quit();
        return nullptr;
    }
    auto token = std::make_shared<SdlLibraries>(Key{});
    Current() = token;
    return token;
}

SdlLibraries::~SdlLibraries() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

}  // namespace engine::sdl
