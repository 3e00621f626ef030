#pragma once
// Loads immutable data by game path once per process and shares it (engine use only).
// Failures are logged with the path and not cached, so a fixed file is picked up next time.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/AnimationDataError.h"
#include "engine/assets/TextAssets.h"
#include "engine/log/Log.h"

namespace engine::detail {

template <class T>
class DataCache {
public:
    template <class ParseFn>
    std::shared_ptr<const T> Get(std::string_view gamePath, const char* kind, ParseFn&& parse) {
        std::string key(gamePath);
        for (char& c : key)
            if (c == '\\') c = '/';
        if (auto it = entries_.find(key); it != entries_.end()) return it->second;
        std::optional<std::string> text = TextAssets::Load(gamePath);
        if (!text) {
            Log::Error(std::string(kind) + " '" + std::string(gamePath) + "' was not found");
            return nullptr;
        }
        try {
            std::shared_ptr<const T> data = parse(*text, std::string(gamePath));
            entries_.emplace(std::move(key), data);
            return data;
        } catch (const AnimationDataError& e) {
            Log::Error(std::string(kind) + " data is malformed: " + e.what());
            return nullptr;
        }
    }
    void Clear() { entries_.clear(); }

private:
    std::map<std::string, std::shared_ptr<const T>, std::less<>> entries_;
};

}  // namespace engine::detail
