#pragma once
// ResourceLoader: assets by path, with an optional process-wide cache, and copies of object
// templates placed in the scene.
//
// - LoadAsset<T>(path, cache): a path already in the cache gives the cached asset when it is
//   a T and nothing otherwise (an atlas cached under a path is not a sprite); the cached asset
//   itself is returned, never a copy. Else the asset is loaded through AssetLoader<T>; a
//   missing one logs "Resource not found " + path; a found one is cached when `cache` is set.
//   Nothing ever leaves the cache (ClearCache exists for tests).
// - Spawn<T>(name, cache, parent): a copy of the object template `name` (looked up in the
//   alias table first, which the game leaves empty) under `parent`, or under DefaultParent
//   when no parent is given, and the copy's T component (nullptr when it has none). A missing
//   template logs "Resource not found " + path and "clone Object failed " + name, then throws
//   std::runtime_error: the caller gets no copy.
// - DefaultParent: the holder node for spawned copies (set by the game controller); an unset
//   or destroyed one places copies at the scene root.
// A new kind of asset plugs in by specialising AssetLoader<T> (see below). Main thread only.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "foundation/core/TypeNames.h"

namespace bloomhold {

// How assets of type T are found by path: specialise with
//   static std::shared_ptr<const T> Load(std::string_view path);   // nullptr when missing
template <class T>
struct AssetLoader;

// An object template (the engine's builder registered under a path), ready to be copied.
struct ObjectTemplate {
    std::string path;
};

// A text asset ("Jsons\MissionInfo").
struct TextAsset {
    std::string text;
};

template <>
struct AssetLoader<ObjectTemplate> {
    static std::shared_ptr<const ObjectTemplate> Load(std::string_view path);
};

template <>
struct AssetLoader<TextAsset> {
    static std::shared_ptr<const TextAsset> Load(std::string_view path);
};

namespace detail {
// One cached asset and the type it was loaded as.
struct CachedAsset {
    std::type_index type;
    std::shared_ptr<const void> asset;
};
}  // namespace detail

class ResourceLoader {
public:
    ResourceLoader() = delete;

    template <class T>
    static std::shared_ptr<const T> LoadAsset(std::string_view path, bool cache) {
        if (const detail::CachedAsset* cached = FindCached(path)) {
            if (cached->type != std::type_index(typeid(T))) return nullptr;
            return std::static_pointer_cast<const T>(cached->asset);
        }
        std::shared_ptr<const T> asset = AssetLoader<T>::Load(path);
        if (!asset) ReportMissing(path);
        else if (cache) Store(path, std::type_index(typeid(T)), asset);
        return asset;
    }

    template <class T>
    static T* Spawn(bool cache) {
        return Spawn<T>(ShortTypeName<T>(), cache, nullptr);
    }

    template <class T>
    static T* Spawn(std::string_view name, bool cache, engine::GameObject* parent) {
        engine::GameObject* copy = SpawnObject(name, cache, parent);
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }

    // The copy itself (Spawn without the component lookup); same errors.
    static engine::GameObject* SpawnObject(std::string_view name, bool cache, engine::GameObject* parent);

    static engine::GameObject* DefaultParent();
    static void SetDefaultParent(engine::GameObject* parent);

    // Template name -> asset path to load instead. Empty in the game, so names are paths.
    static std::unordered_map<std::string, std::string>& PathAliases();

    static void ClearCache();

private:
    static const detail::CachedAsset* FindCached(std::string_view path);
    static void Store(std::string_view path, std::type_index type, std::shared_ptr<const void> asset);
    static void ReportMissing(std::string_view path);
};

}  // namespace bloomhold
