#pragma once
// A dictionary stored as the JSON text {"keys":[...],"values":[...]} under one key, in
// insertion order. Every operation reads and parses the whole text first; the changing ones
// write the whole dictionary back. A key that is absent or holds the empty text reads as the
// default dictionary (empty unless given), which is written to the store at once.
// A stored text that does not parse, or names a key twice, is logged and read as the
// default (not written).
// Errors: GetAt of an absent key is a MissingKeyError, Add of a present key a
// DuplicateKeyError; neither writes anything.
// K and V are std::int32_t or std::string (V also std::int64_t).

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "foundation/prefs/PrefJson.h"
#include "foundation/prefs/PrefValue.h"
#include "foundation/tables/OrderedMap.h"

namespace bloomhold {

template <typename K, typename V>
class DictionaryPref final : public PrefValue {
public:
    using Map = OrderedMap<K, V>;

    explicit DictionaryPref(std::string key, std::vector<std::pair<K, V>> defaultEntries = {})
        : PrefValue(std::move(key)), default_(MapName()) {
        for (auto& [k, v] : defaultEntries) default_.Add(k, std::move(v));
    }

    // A fresh dictionary parsed from the store (also the way to enumerate the pairs in
    // entry order); changing it changes nothing stored.
    Map GetValue() const { return Read(); }
    void SetValue(const Map& entries) const { Write(entries); }

    bool ContainsKey(const K& key) const { return Read().Contains(key); }
    bool ContainsValue(const V& value) const {
        for (const auto& [k, v] : Read())
            if (v == value) return true;
        return false;
    }
    std::size_t Count() const { return Read().Size(); }
    // The values in entry order.
    std::vector<V> Values() const {
        std::vector<V> out;
        for (const auto& [k, v] : Read()) out.push_back(v);
        return out;
    }

    V GetAt(const K& key) const { return Read().At(key); }

    // Appends the pair; DuplicateKeyError (nothing written) when the key is present.
    void Add(const K& key, const V& value) const {
        Map entries = Read();
        entries.Add(key, value);
        Write(entries);
    }

    // Removes the key when present; the dictionary is written back either way.
    void Remove(const K& key) const {
        Map entries = Read();
        entries.Remove(key);
        Write(entries);
    }

    // Remove(key) then Add(key, value), two read-change-write steps: the key ends up last.
    void SetAt(const K& key, const V& value) const {
        Remove(key);
        Add(key, value);
    }

    void Clear() const { Write(Map(MapName())); }

    const Map& DefaultValue() const { return default_; }

    // Must be the JSON form above; other text, or a key given twice, is rejected
    // (PrefFormatError, nothing stored). Stored in the compact form.
    void SetFromString(std::string_view text) override {
        Map entries(MapName());
        try {
            entries = prefjson::DecodeDictionary<K, V>(text, MapName());
        } catch (const std::exception& e) {
            RejectText(text, std::string("a dictionary {\"keys\":[...],\"values\":[...]} (") + e.what() + ")");
        }
        Write(entries);
    }
    std::string ToString() const override { return prefjson::EncodeDictionary(Read()); }

private:
    std::string MapName() const { return "preference \"" + Key() + "\""; }

    Map Read() const {
        std::string text = Store().GetString(Key());
        if (text.empty()) {
            text = prefjson::EncodeDictionary(default_);
            Store().SetString(Key(), text);
        }
        try {
            return prefjson::DecodeDictionary<K, V>(text, MapName());
        } catch (const std::exception& e) {
            ReportUnreadable(text, e.what());
            return default_;
        }
    }

    void Write(const Map& entries) const { Store().SetString(Key(), prefjson::EncodeDictionary(entries)); }

    Map default_;
};

}  // namespace bloomhold
