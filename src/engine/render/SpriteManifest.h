#pragma once
// Reading sprite entries out of manifest JSON (shared by Sprite::Load and SpriteAtlas).
// Engine-internal: the JSON library stays out of public headers.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Sprite.h"

namespace engine::detail {

// Defaults an entry falls back to (from the atlas level).
struct SpriteDefaults {
    float pixelsPerUnit = 100.0f;
    std::string picture;
};

// Reads one sprite entry; throws std::runtime_error with a readable reason on a bad entry.
Sprite ReadSpriteEntry(const nlohmann::json& entry, const SpriteDefaults& defaults);

// Game path in one spelling (forward slashes) for messages and the sprites' atlas field.
std::string NormalizeAssetPath(std::string_view gamePath);

}  // namespace engine::detail
