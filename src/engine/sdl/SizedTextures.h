#pragma once
// Textures kept at the size they are drawn (internal), so a frame copies them pixel for pixel,
// SDL's fastest path: large see-through fills as solid pictures of their colour, and pictures
// drawn scaled, mirrored or nine-sliced at the same size frame after frame, prepared once. A
// picture's size asked for only once is not kept (a clip that scales it every frame would
// prepare a copy every frame); textures unused for a few frames are let go.

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/sdl/SdlHandles.h"

namespace engine::sdl {

class SizedTextures {
public:
    explicit SizedTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    SizedTextures(const SizedTextures&) = delete;
    SizedTextures& operator=(const SizedTextures&) = delete;

    // An opaque `w` x `h` texture of colour `c` (its alpha left out), blended by the caller's
    // alpha; null when SDL cannot make one.
    SDL_Texture* Solid(int w, int h, SDL_Color c);

    // What a prepared copy is made from: a source texture, the part of it, how it is drawn.
    struct Key {
        const void* source = nullptr;
        SDL_Rect from{};
        int w = 0;
        int h = 0;
        int how = 0;  // the flip, or a mark of the way the caller draws it (nine slices, turns)
        int drawnW = 0;  // the picture's own drawn size where it differs from the copy's (turned)
        int drawnH = 0;
        auto Tie() const { return std::tie(source, from.x, from.y, from.w, from.h, w, h, how, drawnW, drawnH); }
        bool operator<(const Key& o) const { return Tie() < o.Tie(); }
    };
    // The prepared `key.w` x `key.h` copy for `key`: made by `prepare` (which draws the picture
    // into the renderer's target at (0, 0), copying pixels rather than blending them) the second
    // time it is asked for; null the first time, or when SDL cannot make it.
    template <class Prepare>
    SDL_Texture* Prepared(const Key& key, Prepare&& prepare) {
        Entry* entry = Ask(key);
        if (entry == nullptr) return nullptr;
        if (!entry->texture && !entry->failed) {
            if (!Begin(*entry, key.w, key.h)) return nullptr;
            prepare();
            End();
        }
        return entry->texture.get();
    }

    // Ends a frame: textures unused for a few frames are freed.
    void EndFrame();

private:
    struct Entry {
        TexturePtr texture;
        int asked = 0;
        bool failed = false;
        std::uint64_t lastUsed = 0;
    };
    Entry* Ask(const Key& key);
    bool Begin(Entry& entry, int w, int h);
    void End();

    SDL_Renderer* renderer_;
    std::map<std::tuple<int, int, Uint8, Uint8, Uint8>, Entry> solids_;
    std::map<Key, Entry> prepared_;
    SDL_Texture* previousTarget_ = nullptr;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
