#pragma once
// The in-memory map every preference store answers reads from: one typed value per key.
// Typed reads fall back to the caller's default when the key is absent or holds another type.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Index order is the stored type code (0 int, 1 float, 2 string); keep it stable.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

class PreferenceMirror {
public:
    using Map = std::map<std::string, PreferenceValue, std::less<>>;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;

    // True when the key did not already hold exactly this value.
    bool Set(std::string_view key, PreferenceValue value);
    bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }
    // True when the key was there.
    bool Erase(std::string_view key);
    void Clear() { values_.clear(); }

    const Map& Values() const { return values_; }

private:
    Map values_;
};

}  // namespace engine
