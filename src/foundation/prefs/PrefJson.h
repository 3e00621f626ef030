#pragma once
// The JSON texts of stored lists and dictionaries, compact (no spaces):
//   list        {"values":[6,8,9]}                  empty: {"values":[]}
//   dictionary  {"keys":[6,8],"values":[70,70]}     empty: {"keys":[],"values":[]}
// Dictionaries are written in their entry order. Reading pairs keys[i] with values[i] and
// ignores the items beyond the shorter list; other members of the object are ignored and a
// missing list reads as empty. Decoding throws PrefFormatError for text that is not of this
// shape (or has items of the wrong type) and DuplicateKeyError for a key given twice.
//
// Instantiated for items and keys of std::int32_t, std::int64_t and std::string.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/OrderedMap.h"

namespace bloomhold::prefjson {

template <typename T>
std::string EncodeList(const std::vector<T>& values);
template <typename T>
std::vector<T> DecodeList(std::string_view text);

template <typename K, typename V>
std::string EncodeDictionary(const OrderedMap<K, V>& entries);
template <typename K, typename V>
OrderedMap<K, V> DecodeDictionary(std::string_view text, std::string mapName);

}  // namespace bloomhold::prefjson
