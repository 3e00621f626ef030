/*
 * Finds the atlas first and then the sprite, returning nullptr before a missing atlas would be
 * dereferenced.
 */
#include "foundation/pools/AtlasUtil.h"

#include "foundation/pools/SpriteAssets.h"

namespace bloomhold {

engine::SpritePtr AtlasUtil::GetSprite(std::string_view atlasPath, std::string_view spriteName) {
    engine::SpriteAtlasPtr atlas = ResourceLoader::LoadAsset<engine::SpriteAtlas>(atlasPath, true);
    if (!atlas) return nullptr;
    return atlas->GetSprite(spriteName);
}

}  // namespace bloomhold
