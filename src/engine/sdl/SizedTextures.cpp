/*
 * Caches textures by drawn size, counting frames to decide what to make and what to drop. Solid
 * makes its texture on the first request, while Prepared goes through Ask, Begin, the caller's
 * drawing and End. EndFrame must run once a frame, since both the age of an entry and the test for
 * repeated requests depend on frame_.
 */
#include "engine/sdl/SizedTextures.h"

#include "engine/sdl/DrawFormat.h"

namespace engine::sdl {
namespace {

constexpr std::uint64_t kKeepFrames = 120;

template <class Map>
void FreeUnused(Map& map, std::uint64_t frame) {
    for (auto it = map.begin(); it != map.end();) {
        if (frame - it->second.lastUsed > kKeepFrames)
            it = map.erase(it);
        else
            ++it;
    }
}

}  // namespace

SDL_Texture* SizedTextures::Solid(int w, int h, SDL_Color c) {
    if (w <= 0 || h <= 0) return nullptr;
    // Alpha is not part of the key, so a fading fill uses one texture throughout.
    Entry& entry = solids_[{w, h, c.r, c.g, c.b}];
    entry.lastUsed = frame_;
    if (!entry.texture && !entry.failed) {
        // No alpha channel: SDL blends it by the copy's alpha alone, its quickest blend.
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
        if (surface) {
            SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, c.r, c.g, c.b));
            entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        }
        // Remembered so that a texture SDL could not make is not tried again on every request.
        entry.failed = !entry.texture;
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    }
    return entry.texture.get();
}

SizedTextures::Entry* SizedTextures::Ask(const Key& key) {
    if (key.w <= 0 || key.h <= 0 || key.source == nullptr) return nullptr;
    Entry& entry = prepared_[key];
    // Asked again after a frame of rest: the size did not hold, start counting afresh.
    if (entry.asked > 0 && frame_ - entry.lastUsed > 1 && !entry.texture) entry.asked = 0;
    entry.lastUsed = frame_;
    if (++entry.asked < 2 || entry.failed) return nullptr;
    return &entry;
}

bool SizedTextures::Begin(Entry& entry, int w, int h) {
    entry.texture.reset(SDL_CreateTexture(renderer_, kDrawFormat, SDL_TEXTUREACCESS_TARGET, w, h));
    // There is one slot for the previous target, so a prepare callback must not start another
    // preparation before End restores it.
    previousTarget_ = SDL_GetRenderTarget(renderer_);
    if (!entry.texture || SDL_SetRenderTarget(renderer_, entry.texture.get()) != 0) {
        entry.texture.reset();
        entry.failed = true;
        return false;
    }
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    return true;
}

void SizedTextures::End() { SDL_SetRenderTarget(renderer_, previousTarget_); }

void SizedTextures::EndFrame() {
    ++frame_;
    FreeUnused(solids_, frame_);
    FreeUnused(prepared_, frame_);
}

}  // namespace engine::sdl
