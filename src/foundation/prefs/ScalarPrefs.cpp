/*
 * Reads and writes single preference values, asking PrefValue::Store for the store at each call.
 * Setting from text parses it, hands a failure to RejectText, which throws, and then stores the
 * typed value; BoolPref and StringPref accept every text. LongPref and DateTimePref keep their
 * values as text, so their reads can meet text that does not parse; they report it and return a
 * fallback.
 */
#include "foundation/prefs/ScalarPrefs.h"

#include <algorithm>
#include <cctype>

#include "engine/prefs/PreferenceStore.h"
#include "foundation/prefs/PrefText.h"

namespace bloomhold {
namespace {

bool IsFalseText(std::string_view text) {
    if (text == "0") return true;
    constexpr std::string_view kFalse = "false";
    // The length test comes first so that std::equal cannot read past kFalse. Nothing is trimmed:
    // " 0" is not a false text, and BoolPref stores true for it. The cast is needed because
    // std::tolower is undefined for negative char values other than EOF.
    return text.size() == kFalse.size() && std::equal(text.begin(), text.end(), kFalse.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

}  // namespace

// ---- IntPref

std::int32_t IntPref::GetValue() const { return Store().GetInt(Key(), default_); }
void IntPref::SetValue(std::int32_t value) const { Store().SetInt(Key(), value); }

void IntPref::SetFromString(std::string_view text) {
    auto value = preftext::ParseInt32(text);
    // RejectText does not return, so the dereference is reached only with a parsed number;
    // "2147483648" ends here and the entry keeps its value.
    if (!value) RejectText(text, "a 32-bit integer");
    SetValue(*value);
}

std::string IntPref::ToString() const { return std::to_string(GetValue()); }

// ---- BoolPref

bool BoolPref::GetValue() const { return Store().GetInt(Key(), default_ ? 1 : 0) > 0; }
void BoolPref::SetValue(bool value) const { Store().SetInt(Key(), value ? 1 : 0); }

void BoolPref::SetFromString(std::string_view text) {
    // ToString writes "False", so the text it gives must store false again.
    SetValue(!IsFalseText(text));
}

std::string BoolPref::ToString() const { return GetValue() ? "True" : "False"; }

// ---- LongPref

std::int64_t LongPref::GetValue() const {
    // The default travels as text and is parsed back like a stored entry, so an absent key gives
    // it with no error logged.
    const std::string text = Store().GetString(Key(), std::to_string(default_));
    if (auto value = preftext::ParseInt64(text)) return *value;
    ReportUnreadable(text, "not a 64-bit integer");
    return default_;
}

void LongPref::SetFromString(std::string_view text) {
    auto value = preftext::ParseInt64(text);
    if (!value) RejectText(text, "a 64-bit integer");
    // Written from the number and not from the input: " +042 " is stored as "42".
    Store().SetString(Key(), std::to_string(*value));
}

std::string LongPref::ToString() const { return std::to_string(GetValue()); }

// ---- FloatPref

float FloatPref::GetValue() const { return Store().GetFloat(Key(), default_); }
void FloatPref::SetValue(float value) const { Store().SetFloat(Key(), value); }

void FloatPref::SetFromString(std::string_view text) {
    auto value = preftext::ParseFloat(text);
    if (!value) RejectText(text, "a number");
    SetValue(*value);
}

std::string FloatPref::ToString() const { return preftext::FloatText(GetValue()); }

// ---- StringPref

std::string StringPref::GetValue() const { return Store().GetString(Key(), default_); }
void StringPref::SetValue(std::string_view value) const { Store().SetString(Key(), value); }
void StringPref::SetFromString(std::string_view text) { SetValue(text); }
std::string StringPref::ToString() const { return GetValue(); }

// ---- DateTimePref

engine::DateTime DateTimePref::GetValue() const {
    const std::string text = Store().GetString(Key());
    // An absent key leaves here, before the parse, so it is not logged as unreadable.
    if (text.empty()) return engine::DateTime::MinValue();
    if (auto value = engine::DateTime::ParseText(text)) return *value;
    ReportUnreadable(text, "not a date-time of the form yyyy-MM-dd HH:mm:ss");
    return engine::DateTime::MinValue();
}

void DateTimePref::SetValue(engine::DateTime value) const { Store().SetString(Key(), value.ToText()); }

void DateTimePref::SetFromString(std::string_view text) {
    auto value = engine::DateTime::ParseText(text);
    if (!value) RejectText(text, "a date-time of the form yyyy-MM-dd HH:mm:ss");
    SetValue(*value);
}

std::string DateTimePref::ToString() const { return GetValue().ToText(); }

}  // namespace bloomhold
