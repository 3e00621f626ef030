/*
 * Spawns scene objects from templates and keeps the process-wide asset cache, path aliases and
 * default parent. SpawnObject resolves the alias, gets the template through LoadAsset and
 * instantiates it under the given or default parent. Cached assets are held as pointers to void,
 * so the type stored beside each one must match before it is cast back.
 */
#include "foundation/pools/ResourceLoader.h"

#include <functional>
#include <optional>
#include <utility>

#include "engine/assets/TextAssets.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "foundation/log/Dbg.h"

namespace bloomhold {
namespace {

// Lookup by string_view without building a std::string.
struct PathHash {
    using is_transparent = void;
    // Lookup relies on std::hash giving a string and a view of the same text the same value.
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

using AssetCache = std::unordered_map<std::string, detail::CachedAsset, PathHash, std::equal_to<>>;

AssetCache& Cache() {
    static AssetCache cache;
    return cache;
}

engine::Ref<engine::GameObject>& DefaultParentSlot() {
    static engine::Ref<engine::GameObject> parent;
    return parent;
}

}  // namespace

std::shared_ptr<const ObjectTemplate> AssetLoader<ObjectTemplate>::Load(std::string_view path) {
    // The asset made here holds just the path; the object itself is built later by Instantiate.
    if (!engine::Templates::Has(path)) return nullptr;
    return std::make_shared<const ObjectTemplate>(ObjectTemplate{std::string(path)});
}

std::shared_ptr<const TextAsset> AssetLoader<TextAsset>::Load(std::string_view path) {
    std::optional<std::string> text = engine::TextAssets::Load(path);
    // Tests for presence, not content, so an empty text that was loaded still becomes an asset.
    if (!text) return nullptr;
    return std::make_shared<const TextAsset>(TextAsset{std::move(*text)});
}

engine::GameObject* ResourceLoader::SpawnObject(std::string_view name, bool cache, engine::GameObject* parent) {
    std::string path(name);
    // Aliases are followed for one step only: with a to b and b to c, asking for a loads b.
    if (auto alias = PathAliases().find(path); alias != PathAliases().end()) path = alias->second;
    std::shared_ptr<const ObjectTemplate> source = LoadAsset<ObjectTemplate>(path, cache);
    if (!source) {
        // Names what the caller asked for, not the alias target.
        const std::string message = "clone Object failed " + std::string(name);
        Dbg::LogError(message);
        throw std::runtime_error(message);
    }
    if (parent == nullptr) parent = DefaultParent();
    return engine::Instantiate(source->path, parent);
}

engine::GameObject* ResourceLoader::DefaultParent() { return DefaultParentSlot().Get(); }

void ResourceLoader::SetDefaultParent(engine::GameObject* parent) { DefaultParentSlot() = parent; }

std::unordered_map<std::string, std::string>& ResourceLoader::PathAliases() {
    static std::unordered_map<std::string, std::string> aliases;
    return aliases;
}

// Gives up the cache's own shares; an asset still held elsewhere lives on.
void ResourceLoader::ClearCache() { Cache().clear(); }

// The result points into the map. It survives a rehash, but ClearCache leaves it dangling and a
// Store to the same path overwrites what it points to.
const detail::CachedAsset* ResourceLoader::FindCached(std::string_view path) {
    auto it = Cache().find(path);
    return it != Cache().end() ? &it->second : nullptr;
}

// There is one entry per path whatever the type, so a second type stored under the same path
// replaces the first.
void ResourceLoader::Store(std::string_view path, std::type_index type, std::shared_ptr<const void> asset) {
    Cache().insert_or_assign(std::string(path), detail::CachedAsset{type, std::move(asset)});
}

void ResourceLoader::ReportMissing(std::string_view path) { Dbg::LogError("Resource not found " + std::string(path)); }

}  // namespace bloomhold
