/*
 * Looks up, replaces and removes typed values in one ordered map. Reads never insert or convert,
 * and the writing calls report whether the map really changed, so a caller can tell a real change
 * from a repeated one.
 */
#include "engine/prefs/PreferenceMirror.h"

#include <utility>

namespace engine {

std::int32_t PreferenceMirror::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : defaultValue;
}

float PreferenceMirror::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Null when the key holds another type: an int 3 read here gives defaultValue, not 3.0.
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferenceMirror::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

bool PreferenceMirror::Set(std::string_view key, PreferenceValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
        return true;
    }
    // Variants compare the held type first, so int 1 over float 1 counts as a change. A NaN never
    // equals itself and always does.
    if (it->second == value) return false;
    it->second = std::move(value);
    return true;
}

bool PreferenceMirror::Erase(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    values_.erase(it);
    return true;
}

}  // namespace engine
