/*
 * Brings pictures into the drawer's one pixel layout, turns them into SDL textures while noting
 * whether they can skip blending, and allocates surfaces in that layout.
 */
#include "engine/sdl/DrawFormat.h"

#include <cstdint>
#include <cstring>

namespace engine::sdl {
namespace {

// Whether every pixel of a surface in the draw format has full alpha.
bool AllOpaque(SDL_Surface* s) {
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        // Rows are stepped by pitch, since a surface may pad them beyond width x 4 bytes.
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
            if ((pixel & 0xFF000000u) != 0xFF000000u) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}

}  // namespace

MadeTexture MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    MadeTexture made;
    if (surface == nullptr) return made;
    SurfacePtr converted;
    if (surface->format->format != kDrawFormat) {
        // The opacity scan reads four bytes a pixel with alpha in the top one, so conversion comes
        // first. `converted` owns the copy until return; the caller's surface is not changed.
        converted.reset(SDL_ConvertSurfaceFormat(surface, kDrawFormat, 0));
        if (!converted) return made;
        surface = converted.get();
    }
    made.opaque = AllOpaque(surface);
    made.texture.reset(SDL_CreateTextureFromSurface(renderer, surface));
    if (made.texture) SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
    return made;
}

SurfacePtr MakeTarget(int width, int height) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kDrawFormat));
}

}  // namespace engine::sdl
