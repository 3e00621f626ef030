#pragma once
// The single-value preference forms. Each reads its key from the current store on every
// GetValue and writes it on every SetValue; an absent key reads as the default.
//
//   IntPref       integer entry
//   BoolPref      integer entry, 1 true / 0 false; any stored integer above 0 reads true
//   LongPref      text entry of decimal digits (64-bit)
//   FloatPref     float entry
//   StringPref    text entry
//   DateTimePref  text entry "yyyy-MM-dd HH:mm:ss" (whole seconds); an absent key reads as
//                 the earliest date-time 0001-01-01 00:00:00, whatever default was given

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "foundation/prefs/PrefValue.h"

namespace bloomhold {

class IntPref final : public PrefValue {
public:
    IntPref(std::string key, std::int32_t defaultValue) : PrefValue(std::move(key)), default_(defaultValue) {}

    std::int32_t GetValue() const;
    void SetValue(std::int32_t value) const;
    std::int32_t DefaultValue() const { return default_; }

    // Decimal integer text.
    void SetFromString(std::string_view text) override;
    std::string ToString() const override;

private:
    std::int32_t default_;
};

class BoolPref final : public PrefValue {
public:
    BoolPref(std::string key, bool defaultValue) : PrefValue(std::move(key)), default_(defaultValue) {}

    bool GetValue() const;
    void SetValue(bool value) const;
    bool DefaultValue() const { return default_; }

    // "0" and "false" in any letter case store false; any other text stores true.
    void SetFromString(std::string_view text) override;
    // "True" or "False".
    std::string ToString() const override;

private:
    bool default_;
};

class LongPref final : public PrefValue {
public:
    LongPref(std::string key, std::int64_t defaultValue) : PrefValue(std::move(key)), default_(defaultValue) {}

    std::int64_t GetValue() const;
    std::int64_t DefaultValue() const { return default_; }

    // 64-bit decimal integer text, stored as its canonical decimal text.
    void SetFromString(std::string_view text) override;
    std::string ToString() const override;

private:
    std::int64_t default_;
};

class FloatPref final : public PrefValue {
public:
    FloatPref(std::string key, float defaultValue) : PrefValue(std::move(key)), default_(defaultValue) {}

    float GetValue() const;
    void SetValue(float value) const;
    float DefaultValue() const { return default_; }

    // Decimal or exponent text ("0.25", "1e-3").
    void SetFromString(std::string_view text) override;
    // The shortest text that reads back as the same float ("0.01").
    std::string ToString() const override;

private:
    float default_;
};

class StringPref final : public PrefValue {
public:
    StringPref(std::string key, std::string defaultValue) : PrefValue(std::move(key)), default_(std::move(defaultValue)) {}

    std::string GetValue() const;
    void SetValue(std::string_view value) const;
    const std::string& DefaultValue() const { return default_; }

    // Stored unchanged.
    void SetFromString(std::string_view text) override;
    std::string ToString() const override;

private:
    std::string default_;
};

class DateTimePref final : public PrefValue {
public:
    // The default is accepted for symmetry with the other forms and never used: an absent
    // key reads as engine::DateTime::MinValue().
    explicit DateTimePref(std::string key, engine::DateTime ignoredDefault = {})
        : PrefValue(std::move(key)) { (void)ignoredDefault; }

    engine::DateTime GetValue() const;
    // Stores the text form; milliseconds are dropped.
    void SetValue(engine::DateTime value) const;

    // Exactly the text form "yyyy-MM-dd HH:mm:ss".
    void SetFromString(std::string_view text) override;
    std::string ToString() const override;
};

}  // namespace bloomhold
