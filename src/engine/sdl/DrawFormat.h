#pragma once
// The pixel layout the drawer works in (internal): every picture and text it makes, and the
// software targets of screenshots and benchmarks, are 32-bit ARGB. SDL's software blitters,
// scaled copies and blended fills have fast paths for that layout only; any other target
// falls back to per-pixel conversions several times slower.

#include <SDL.h>

#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

inline constexpr Uint32 kDrawFormat = SDL_PIXELFORMAT_ARGB8888;

// A texture made from a picture.
struct MadeTexture {
    TexturePtr texture;  // null when SDL could not make it
    // Every pixel fully opaque: it may be copied without blending.
    bool opaque = false;
};

// `surface`'s picture as a texture in the draw format, blended by default.
MadeTexture MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface);

// A software target of `width` x `height` in the draw format (null when SDL cannot make one).
SurfacePtr MakeTarget(int width, int height);

}  // namespace engine::sdl
