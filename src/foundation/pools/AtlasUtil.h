#pragma once
// AtlasUtil: sprites by atlas path and sprite name. The atlas is loaded through ResourceLoader
// with caching on first use, so later lookups read the cached atlas.

#include <string_view>

#include "engine/render/Sprite.h"

namespace bloomhold {

class AtlasUtil {
public:
    AtlasUtil() = delete;

    // The sprite, or nullptr (logged) when the atlas or the sprite is missing.
    static engine::SpritePtr GetSprite(std::string_view atlasPath, std::string_view spriteName);
};

}  // namespace bloomhold
