#pragma once
// The key/value store the game keeps its progress in, with the semantics of a phone's
// preference store: 32-bit ints, 32-bit floats and strings under arbitrary string keys.
// A read right after a write sees the write. Reading a key as another type than it was
// written gives the caller's default. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    PreferenceStore() = default;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    // A write replaces whatever the key held, whatever its type.
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Makes every write so far durable (app pause and quit call it). False when the
    // backend failed; the writes stay pending and the failure is in the engine log.
    virtual bool Save() = 0;
    // End of frame: commits the frame's writes (in one transaction where the backend has
    // them). Does nothing when nothing changed. False on a backend failure, as for Save.
    virtual bool CommitFrame() = 0;
};

}  // namespace engine
