/*
 * Turns lists and ordered maps into compact JSON text and back. Encoding builds a JSON object and
 * passes it to Dump; decoding runs Parse for the outer object, Member to find an array in it, and
 * ReadList with ReadItem to convert the items. A failed check throws, so the caller then gets no
 * container at all.
 */
#include "foundation/prefs/PrefJson.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "foundation/prefs/PrefValue.h"

namespace bloomhold::prefjson {
namespace {

using nlohmann::json;

// Indent -1 keeps the text on one line. The replace handler writes U+FFFD for invalid UTF-8, where
// the default one would throw during a save.
std::string Dump(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

template <typename T>
T ReadItem(const json& j) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) throw PrefFormatError("an item is not a text");
        return j.get<std::string>();
    } else {
        static_assert(std::is_integral_v<T>);
        // The parser holds non-negative integers as unsigned, so they are tested first: read as
        // int64, 18446744073709551615 would wrap to -1 and pass the range check. For int32,
        // 3000000000 exceeds 2147483647 and is rejected.
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                throw PrefFormatError("an item is out of the integer range");
            return static_cast<T>(v);
        }
        // Negative integers pass; 70.0, true and integers too large for 64 bits, which the parser
        // holds as floating point, are refused.
        if (!j.is_number_integer()) throw PrefFormatError("an item is not a whole number");
        const auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
            throw PrefFormatError("an item is out of the integer range");
        return static_cast<T>(v);
    }
}

json Parse(std::string_view text) {
    json j = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) throw PrefFormatError("not JSON");
    if (!j.is_object()) throw PrefFormatError("not a JSON object");
    return j;
}

// The array member `name`, or nothing when it is absent (it then reads as empty).
const json* Member(const json& object, const char* name) {
    auto it = object.find(name);
    // A null member counts as absent too. The pointer returned below refers into `object`, so the
    // parsed document must outlive it.
    if (it == object.end() || it->is_null()) return nullptr;
    if (!it->is_array()) throw PrefFormatError(std::string("\"") + name + "\" is not a list");
    return &*it;
}

template <typename T>
std::vector<T> ReadList(const json* list) {
    std::vector<T> out;
    if (!list) return out;
    out.reserve(list->size());
    for (const json& item : *list) out.push_back(ReadItem<T>(item));
    return out;
}

}  // namespace

template <typename T>
std::string EncodeList(const std::vector<T>& values) {
    json j = json::object();
    j["values"] = values;
    return Dump(j);
}

template <typename T>
std::vector<T> DecodeList(std::string_view text) {
    const json j = Parse(text);
    return ReadList<T>(Member(j, "values"));
}

template <typename K, typename V>
std::string EncodeDictionary(const OrderedMap<K, V>& entries) {
    json keys = json::array();
    json values = json::array();
    for (const auto& [k, v] : entries) {
        keys.push_back(k);
        values.push_back(v);
    }
    // nlohmann's object orders its members by name, which puts "keys" first as the form wants.
    json j = json::object();
    j["keys"] = std::move(keys);
    j["values"] = std::move(values);
    return Dump(j);
}

template <typename K, typename V>
OrderedMap<K, V> DecodeDictionary(std::string_view text, std::string mapName) {
    const json j = Parse(text);
    std::vector<K> keys = ReadList<K>(Member(j, "keys"));
    std::vector<V> values = ReadList<V>(Member(j, "values"));
    OrderedMap<K, V> out(std::move(mapName));
    // Both lists are fully converted by now, so a bad item past the shorter end still throws,
    // while a repeated key there does not. Keys [6,8,9] with values [70,70] give 6:70 and 8:70.
    const std::size_t n = std::min(keys.size(), values.size());
    for (std::size_t i = 0; i < n; ++i) out.Add(keys[i], std::move(values[i]));
    return out;
}

// The templates are defined here and not in the header, so other sources can link only the types
// and pairs instantiated below.
#define BLOOMHOLD_PREFJSON_LIST(T)                                    \
    template std::string EncodeList<T>(const std::vector<T>& values); \
    template std::vector<T> DecodeList<T>(std::string_view text);

#define BLOOMHOLD_PREFJSON_DICT(K, V)                                                   \
    template std::string EncodeDictionary<K, V>(const OrderedMap<K, V>& entries); \
    template OrderedMap<K, V> DecodeDictionary<K, V>(std::string_view text, std::string mapName);

BLOOMHOLD_PREFJSON_LIST(std::int32_t)
BLOOMHOLD_PREFJSON_LIST(std::int64_t)
BLOOMHOLD_PREFJSON_LIST(std::string)

BLOOMHOLD_PREFJSON_DICT(std::int32_t, std::int32_t)
BLOOMHOLD_PREFJSON_DICT(std::int32_t, std::int64_t)
BLOOMHOLD_PREFJSON_DICT(std::int32_t, std::string)
BLOOMHOLD_PREFJSON_DICT(std::string, std::int32_t)
BLOOMHOLD_PREFJSON_DICT(std::string, std::string)

#undef BLOOMHOLD_PREFJSON_LIST
#undef BLOOMHOLD_PREFJSON_DICT

}  // namespace bloomhold::prefjson
