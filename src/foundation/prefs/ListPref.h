#pragma once
// An ordered list stored as the JSON text {"values":[...]} under one key. Every operation
// reads and parses the whole text first; the changing ones write the whole list back, so
// no copy in memory can go stale. A key that is absent or holds the empty text reads as
// the default list (empty unless given), which is written to the store at once.
// A stored text that does not parse is logged and read as the default (not written).
// T is std::int32_t, std::int64_t or std::string.

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "foundation/prefs/PrefJson.h"
#include "foundation/prefs/PrefValue.h"

namespace bloomhold {

template <typename T>
class ListPref final : public PrefValue {
public:
    explicit ListPref(std::string key, std::vector<T> defaultValue = {})
        : PrefValue(std::move(key)), default_(std::move(defaultValue)) {}

    // A fresh list parsed from the store; changing it changes nothing stored.
    std::vector<T> GetValue() const { return Read(); }
    void SetValue(const std::vector<T>& values) const { Write(values); }

    // std::out_of_range when the index is outside the list; nothing is written.
    T GetAt(std::size_t index) const {
        std::vector<T> values = Read();
        if (index >= values.size()) {
            throw std::out_of_range("preference \"" + Key() + "\": index " + std::to_string(index) +
                                    " outside a list of " + std::to_string(values.size()));
        }
        return values[index];
    }

    void Add(const T& item) const {
        std::vector<T> values = Read();
        values.push_back(item);
        Write(values);
    }

    // Removes the first equal item, if any; the list is written back either way.
    void Remove(const T& item) const {
        std::vector<T> values = Read();
        if (auto it = std::find(values.begin(), values.end(), item); it != values.end()) values.erase(it);
        Write(values);
    }

    bool Contains(const T& item) const {
        const std::vector<T> values = Read();
        return std::find(values.begin(), values.end(), item) != values.end();
    }
    std::size_t Count() const { return Read().size(); }
    void Clear() const { Write({}); }

    const std::vector<T>& DefaultValue() const { return default_; }

    // Must be the JSON form above; other text is rejected (PrefFormatError, nothing stored).
    // Stored in the compact form.
    void SetFromString(std::string_view text) override {
        std::vector<T> values;
        try {
            values = prefjson::DecodeList<T>(text);
        } catch (const std::exception& e) {
            RejectText(text, std::string("a list {\"values\":[...]} (") + e.what() + ")");
        }
        Write(values);
    }
    std::string ToString() const override { return prefjson::EncodeList(Read()); }

private:
    std::vector<T> Read() const {
        std::string text = Store().GetString(Key());
        if (text.empty()) {
            text = prefjson::EncodeList(default_);
            Store().SetString(Key(), text);
        }
        try {
            return prefjson::DecodeList<T>(text);
        } catch (const std::exception& e) {
            ReportUnreadable(text, e.what());
            return default_;
        }
    }

    void Write(const std::vector<T>& values) const { Store().SetString(Key(), prefjson::EncodeList(values)); }

    std::vector<T> default_;
};

}  // namespace bloomhold
