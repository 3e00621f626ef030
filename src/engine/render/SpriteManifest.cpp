/*
 * Checks and reads one sprite entry, laying its own values over the defaults supplied by the
 * caller. The small readers throw messages that name only the key; ReadSpriteEntry adds the
 * sprite's name, and callers add the path when they log. All failures leave as std::runtime_error,
 * including those raised by the JSON library.
 */
#include "engine/render/SpriteManifest.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine::detail {
namespace {

// Checked after narrowing to float, so a number too large for a float is refused as infinite.
float NumberAt(const nlohmann::json& array, std::size_t i, const char* what) {
    const auto& v = array.at(i);
    if (!v.is_number()) throw std::runtime_error(std::string("\"") + what + "\" must hold numbers");
    const float f = v.get<float>();
    if (!std::isfinite(f)) throw std::runtime_error(std::string("\"") + what + "\" must hold finite numbers");
    return f;
}

Vec2 ReadPair(const nlohmann::json& entry, const char* key) {
    const auto& v = entry.at(key);
    if (!v.is_array() || v.size() != 2) throw std::runtime_error(std::string("\"") + key + "\" must be [x, y]");
    return {NumberAt(v, 0, key), NumberAt(v, 1, key)};
}

// Only a missing key takes the fallback; a key that is present but unusable throws. Zero is
// refused because sprite sizes are divided by this value.
float ReadPixelsPerUnit(const nlohmann::json& object, float fallback) {
    auto it = object.find("pixelsPerUnit");
    if (it == object.end()) return fallback;
    if (!it->is_number() || !(it->get<float>() > 0.0f) || !std::isfinite(it->get<float>()))
        throw std::runtime_error("\"pixelsPerUnit\" must be a number above 0");
    return it->get<float>();
}

}  // namespace

Sprite ReadSpriteEntry(const nlohmann::json& entry, const SpriteDefaults& defaults) {
    if (!entry.is_object()) throw std::runtime_error("a sprite entry must be an object");
    Sprite s;
    // The name is read first, outside the try, so that every later error can quote it.
    auto name = entry.find("name");
    if (name == entry.end() || !name->is_string() || name->get<std::string>().empty())
        throw std::runtime_error("a sprite needs a non-empty \"name\"");
    s.name = name->get<std::string>();
    if (!entry.contains("size")) throw std::runtime_error("sprite '" + s.name + "' has no \"size\"");
    try {
        s.size = ReadPair(entry, "size");
        // Zero is allowed here, so a sprite may have no area.
        if (s.size.x < 0 || s.size.y < 0) throw std::runtime_error("\"size\" must not be negative");
        if (entry.contains("pivot")) s.pivot = ReadPair(entry, "pivot");
        s.pixelsPerUnit = ReadPixelsPerUnit(entry, defaults.pixelsPerUnit);
        // The shared picture goes in first and is replaced only if the entry has its own "picture"
        // key.
        s.picture = defaults.picture;
        if (auto pic = entry.find("picture"); pic != entry.end()) {
            if (!pic->is_string()) throw std::runtime_error("\"picture\" must be text");
            s.picture = pic->get<std::string>();
        }
        if (auto rect = entry.find("rect"); rect != entry.end()) {
            if (!rect->is_array() || rect->size() != 4) throw std::runtime_error("\"rect\" must be [x, y, w, h]");
            s.pictureRect = {NumberAt(*rect, 0, "rect"), NumberAt(*rect, 1, "rect"), NumberAt(*rect, 2, "rect"),
                             NumberAt(*rect, 3, "rect")};
        }
    } catch (const nlohmann::json::exception& e) {
        // The library's exceptions derive from std::exception, not std::runtime_error, so they
        // need this handler of their own to leave as the promised type.
        throw std::runtime_error("sprite '" + s.name + "': " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("sprite '" + s.name + "': " + e.what());
    }
    return s;
}

// Changes separators only: "Atlas\Pet" becomes "Atlas/Pet", with letter case and any extension
// left as they are.
std::string NormalizeAssetPath(std::string_view gamePath) {
    std::string out(gamePath);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

}  // namespace engine::detail
