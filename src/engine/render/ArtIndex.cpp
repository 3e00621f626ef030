/*
 * Turns art manifest JSON into a list of entries and a hash map from each sprite name to its
 * position in that list. Load fetches the text and passes it to Parse, which throws at the first
 * bad entry. Load catches that throw, logs it and returns an empty index, so one bad entry costs
 * the whole manifest. Find then goes through the map to the list.
 */
#include "engine/render/ArtIndex.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/TextAssets.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// The finite check runs on the value as a float: 1e39 is a valid JSON number but becomes infinity
// here and is refused.
float Number(const nlohmann::json& v, const std::string& what) {
    if (!v.is_number() || !std::isfinite(v.get<float>())) throw std::runtime_error("\"" + what + "\" must hold finite numbers");
    return v.get<float>();
}

Vec2 Pair(const nlohmann::json& entry, const char* key, const std::string& name) {
    const auto& v = entry.at(key);
    if (!v.is_array() || v.size() != 2) throw std::runtime_error("art '" + name + "': \"" + key + "\" must be [x, y]");
    return {Number(v[0], key), Number(v[1], key)};
}

}  // namespace

ArtIndex ArtIndex::Parse(std::string_view text) {
    ArtIndex index;
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("not JSON: ") + e.what());
    }
    // find gives end() when the top level is not an object, so an array or a bare number ends in
    // the same error as a missing list.
    const auto list = json.find("art");
    if (list == json.end() || !list->is_array()) throw std::runtime_error("the art manifest needs an \"art\" list");
    for (const auto& e : *list) {
        if (!e.is_object()) throw std::runtime_error("an art entry must be an object");
        ArtEntry entry;
        // The order of the tests matters: e is const, and operator[] on a const object needs the
        // key to exist, so contains has to come first.
        if (!e.contains("name") || !e["name"].is_string() || e["name"].get<std::string>().empty())
            throw std::runtime_error("an art entry needs a non-empty \"name\"");
        entry.name = e["name"].get<std::string>();
        if (!e.contains("file") || !e["file"].is_string() || e["file"].get<std::string>().empty())
            throw std::runtime_error("art '" + entry.name + "' needs a \"file\"");
        entry.file = e["file"].get<std::string>();
        if (!e.contains("size")) throw std::runtime_error("art '" + entry.name + "' has no \"size\"");
        entry.size = Pair(e, "size", entry.name);
        if (!(entry.size.x > 0) || !(entry.size.y > 0)) throw std::runtime_error("art '" + entry.name + "': \"size\" must be above 0");
        if (e.contains("pivot")) entry.pivot = Pair(e, "pivot", entry.name);
        if (e.contains("border")) {
            const auto& b = e["border"];
            if (!b.is_array() || b.size() != 4) throw std::runtime_error("art '" + entry.name + "': \"border\" must be [l, b, r, t]");
            for (std::size_t i = 0; i < 4; ++i) {
                entry.border[i] = Number(b[i], "border");
                if (entry.border[i] < 0) throw std::runtime_error("art '" + entry.name + "': \"border\" must not be negative");
            }
        }
        // The duplicate test follows the checks above, so a malformed repeat still throws instead
        // of being skipped.
        if (index.byName_.contains(entry.name)) {
            Log::Warning("art '" + entry.name + "' is listed twice; the first entry is kept", "Art");
            continue;
        }
        // The size before the push is the new entry's position: 0 for the first, 1 for the second.
        // This must come before the move below, which takes the name away from entry.
        index.byName_.emplace(entry.name, index.entries_.size());
        index.entries_.push_back(std::move(entry));
    }
    return index;
}

ArtIndex ArtIndex::Load(std::string_view gamePath) {
    const auto text = TextAssets::Load(gamePath);
    if (!text) {
        Log::Error("art manifest '" + std::string(gamePath) + "' not found", "Art");
        return {};
    }
    try {
        return Parse(*text);
    } catch (const std::exception& e) {
        Log::Error("art manifest '" + std::string(gamePath) + "' is malformed: " + e.what(), "Art");
        return {};
    }
}

// The map is keyed by std::string without a transparent hash, so each lookup builds a temporary
// string. The result points into entries_ and must not be kept longer than this index.
const ArtEntry* ArtIndex::Find(std::string_view spriteName) const {
    const auto it = byName_.find(std::string(spriteName));
    return it == byName_.end() ? nullptr : &entries_[it->second];
}

}  // namespace engine
