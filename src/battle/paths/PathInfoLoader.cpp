/*
 * Finds a path by name in a process-wide map and, on a miss, loads its text asset, parses it and
 * stores the result. Parsing finishes before anything is stored, so a failed read leaves the map
 * as it was.
 */
#include "battle/paths/PathInfoLoader.h"

#include <map>
#include <optional>

#include "battle/paths/PathFile.h"
#include "engine/assets/TextAssets.h"
#include "foundation/log/Dbg.h"

namespace bloomhold {

namespace {

// std::map leaves its elements in place when others are added, which keeps pointers from earlier
// loads usable; std::less<> allows lookup by string_view without building a string.
std::map<std::string, PathMaker::PathInfo, std::less<>>& Cache() {
    static std::map<std::string, PathMaker::PathInfo, std::less<>> cache;
    return cache;
}

}  // namespace

std::string PathInfoLoader::AssetPath(std::string_view name) { return "Jsons\\" + std::string(name); }

const PathMaker::PathInfo* PathInfoLoader::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return &it->second;

    const std::string asset = AssetPath(name);
    const std::optional<std::string> text = engine::TextAssets::Load(asset);
    if (!text) {
        Dbg::LogError("Path file not found: " + asset);
        return nullptr;
    }
    try {
        PathMaker::PathInfo path = PathMaker::PathInfoFromJson(*text);
        return &cache.emplace(std::string(name), std::move(path)).first->second;
    } catch (const PathMaker::PathFileError& e) {
        Dbg::LogError("Path file " + asset + " cannot be read: " + e.what());
        return nullptr;
    }
}

bool PathInfoLoader::IsCached(std::string_view name) { return Cache().contains(name); }

void PathInfoLoader::ClearCache() { Cache().clear(); }

}  // namespace bloomhold
