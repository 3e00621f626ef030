#pragma once
// A sprite atlas: the sprites of one manifest, found by name. Manifests are JSON text assets
// loaded by game path ("Atlas/Pet" or "Atlas\Pet" → assets/Atlas/Pet.json):
//   { "picture": "Atlas/Pet.png",      optional, shared by every sprite
//     "pixelsPerUnit": 100,            optional, default 100
//     "sprites": [ { "name": "pet_1", "size": [128, 128],
//                    "pivot": [0.5, 0.5], "rect": [x, y, w, h],   optional
//                    "pixelsPerUnit": 100, "picture": "..." } ] }  optional overrides
// A sprite name that appears twice keeps its first entry (with a warning).

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas {
public:
    // The atlas at `gamePath`, or nullptr with an error log naming the path (missing file,
    // bad JSON, a sprite without name or with a bad size).
    static std::shared_ptr<const SpriteAtlas> Load(std::string_view gamePath);
    // Parses manifest text; `gamePath` names it in errors and in its sprites. Errors as Load.
    static std::shared_ptr<const SpriteAtlas> Parse(std::string_view gamePath, std::string_view json);

    const std::string& Path() const { return path_; }
    std::size_t Count() const { return sprites_.size(); }
    // Sprite names in manifest order.
    std::vector<std::string> Names() const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    // The sprite with this name, or nullptr with an error log naming the atlas and the sprite.
    SpritePtr GetSprite(std::string_view name) const;
    // The same without logging (probing).
    SpritePtr Find(std::string_view name) const;

private:
    std::string path_;
    std::vector<SpritePtr> sprites_;
};

using SpriteAtlasPtr = std::shared_ptr<const SpriteAtlas>;

}  // namespace engine
