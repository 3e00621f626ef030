/*
 * Loads a one-sprite manifest: the text is fetched, parsed and read by the same entry reader that
 * atlases use, and either kind of failure becomes an error log and a null pointer.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/TextAssets.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteManifest.h"

namespace engine {

std::shared_ptr<const Sprite> Sprite::Load(std::string_view gamePath) {
    const std::string path = detail::NormalizeAssetPath(gamePath);
    auto text = TextAssets::Load(gamePath);
    if (!text) {
        Log::Error("sprite '" + path + "' not found", "Sprite");
        return nullptr;
    }
    try {
        auto json = nlohmann::json::parse(*text);
        // With no atlas level above it, the entry falls back to the built-in defaults: 100 pixels
        // per unit and no picture.
        detail::SpriteDefaults defaults;
        return std::make_shared<const Sprite>(detail::ReadSpriteEntry(json, defaults));
    } catch (const std::exception& e) {
        Log::Error("sprite '" + path + "' is malformed: " + e.what(), "Sprite");
        return nullptr;
    }
}

}  // namespace engine
