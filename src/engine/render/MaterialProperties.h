#pragma once
// Per-renderer shader values by property name ("_FillPhase", "_FillColor", "_Center"): the
// property block a renderer or UI graphic carries instead of its own material copy. Headless
// runs only store them; the desktop backend reads the ones its shaders know.
// Reading a property that was never set gives the caller's fallback.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/Color.h"

namespace engine {

struct Vec4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
    constexpr bool operator==(const Vec4&) const = default;
};

class MaterialProperties {
public:
    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    float GetFloat(std::string_view name, float fallback = 0.0f) const { return Get(floats_, name, fallback); }
    bool HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }

    void SetVector(std::string_view name, Vec4 value) { vectors_[std::string(name)] = value; }
    Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const { return Get(vectors_, name, fallback); }
    bool HasVector(std::string_view name) const { return vectors_.find(name) != vectors_.end(); }

    void SetColor(std::string_view name, Color value) { colors_[std::string(name)] = value; }
    Color GetColor(std::string_view name, Color fallback = Color::White()) const { return Get(colors_, name, fallback); }
    bool HasColor(std::string_view name) const { return colors_.find(name) != colors_.end(); }

    bool Empty() const { return floats_.empty() && vectors_.empty() && colors_.empty(); }
    void Clear() {
        floats_.clear();
        vectors_.clear();
        colors_.clear();
    }

    bool operator==(const MaterialProperties&) const = default;

private:
    template <class Map, class T>
    static T Get(const Map& map, std::string_view name, T fallback) {
        auto it = map.find(name);
        return it == map.end() ? fallback : it->second;
    }

    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vec4, std::less<>> vectors_;
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
