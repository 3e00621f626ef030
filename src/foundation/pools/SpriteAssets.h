#pragma once
// Sprites and sprite atlases as ResourceLoader assets: a path names a manifest below the assets
// root (see engine/render/Sprite.h and SpriteAtlas.h).

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "foundation/pools/ResourceLoader.h"

namespace bloomhold {

template <>
struct AssetLoader<engine::Sprite> {
    static std::shared_ptr<const engine::Sprite> Load(std::string_view path) { return engine::Sprite::Load(path); }
};

template <>
struct AssetLoader<engine::SpriteAtlas> {
    static std::shared_ptr<const engine::SpriteAtlas> Load(std::string_view path) {
        return engine::SpriteAtlas::Load(path);
    }
};

}  // namespace bloomhold
