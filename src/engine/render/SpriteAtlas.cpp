/*
 * Builds an atlas from manifest text and answers lookups by scanning its sprites in order. Parse
 * reads the shared defaults first, then passes them to the entry reader for each sprite. An error
 * anywhere abandons the partly filled atlas and gives nullptr, so callers get either a complete
 * atlas or none. Sprites are held by shared pointer and do not change once stored.
 */
#include "engine/render/SpriteAtlas.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/TextAssets.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteManifest.h"

namespace engine {

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Load(std::string_view gamePath) {
    auto text = TextAssets::Load(gamePath);
    if (!text) {
        Log::Error("sprite atlas '" + detail::NormalizeAssetPath(gamePath) + "' not found", "SpriteAtlas");
        return nullptr;
    }
    return Parse(gamePath, *text);
}

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Parse(std::string_view gamePath, std::string_view json) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->path_ = detail::NormalizeAssetPath(gamePath);
    try {
        auto doc = nlohmann::json::parse(json);
        if (!doc.is_object()) throw std::runtime_error("the manifest must be a JSON object");
        // These must be filled before the sprite loop, since each entry copies from them whatever
        // it does not set itself.
        detail::SpriteDefaults defaults;
        if (auto ppu = doc.find("pixelsPerUnit"); ppu != doc.end()) {
            if (!ppu->is_number() || !(ppu->get<float>() > 0.0f))
                throw std::runtime_error("\"pixelsPerUnit\" must be a number above 0");
            defaults.pixelsPerUnit = ppu->get<float>();
        }
        if (auto pic = doc.find("picture"); pic != doc.end()) {
            if (!pic->is_string()) throw std::runtime_error("\"picture\" must be text");
            defaults.picture = pic->get<std::string>();
        }
        auto list = doc.find("sprites");
        if (list == doc.end() || !list->is_array()) throw std::runtime_error("\"sprites\" must be a list");
        for (std::size_t i = 0; i < list->size(); ++i) {
            Sprite s;
            // Rethrown with the entry's position, counted from 0, because an entry that fails for
            // lack of a name could not be identified otherwise.
            try {
                s = detail::ReadSpriteEntry((*list)[i], defaults);
            } catch (const std::runtime_error& e) {
                throw std::runtime_error("entry " + std::to_string(i) + ": " + e.what());
            }
            // Find is used because it stays silent on a miss, the normal case here; GetSprite
            // would log an error for every new name. Each check scans the sprites read so far, so
            // load time grows with the square of the count.
            if (atlas->Find(s.name)) {
                Log::Warning("sprite atlas '" + atlas->path_ + "' lists '" + s.name + "' twice; the first one is kept",
                             "SpriteAtlas");
                continue;
            }
            // Set before the sprite is moved into a shared const object, after which it can no
            // longer be changed.
            s.atlas = atlas->path_;
            atlas->sprites_.push_back(std::make_shared<const Sprite>(std::move(s)));
        }
    } catch (const std::exception& e) {
        Log::Error("sprite atlas '" + atlas->path_ + "' is malformed: " + e.what(), "SpriteAtlas");
        return nullptr;
    }
    return atlas;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> out;
    out.reserve(sprites_.size());
    for (const auto& s : sprites_) out.push_back(s->name);
    return out;
}

// The returned pointer shares ownership, so a sprite stays alive even after its atlas is released.
SpritePtr SpriteAtlas::Find(std::string_view name) const {
    for (const auto& s : sprites_)
        if (s->name == name) return s;
    return nullptr;
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
    SpritePtr s = Find(name);
    if (!s) Log::Error("sprite '" + std::string(name) + "' not found in atlas '" + path_ + "'", "SpriteAtlas");
    return s;
}

}  // namespace engine
