#pragma once
// A preference store that lives only in memory (tests, and the default before the app
// installs its persistent store). Save and CommitFrame have nothing to do and succeed.

#include "engine/prefs/PreferenceMirror.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {

class MemoryPreferenceStore final : public PreferenceStore {
public:
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override {
        return mirror_.GetInt(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue = 0.f) const override {
        return mirror_.GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
        return mirror_.GetString(key, defaultValue);
    }

    void SetInt(std::string_view key, std::int32_t value) override { mirror_.Set(key, value); }
    void SetFloat(std::string_view key, float value) override { mirror_.Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        mirror_.Set(key, std::string(value));
    }

    bool HasKey(std::string_view key) const override { return mirror_.Has(key); }
    void DeleteKey(std::string_view key) override { mirror_.Erase(key); }
    void DeleteAll() override { mirror_.Clear(); }

    bool Save() override { return true; }
    bool CommitFrame() override { return true; }

private:
    PreferenceMirror mirror_;
};

}  // namespace engine
