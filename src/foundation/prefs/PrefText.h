#pragma once
// The number texts of the typed preference values: parsing the debug panel's input
// (surrounding whitespace and a leading sign allowed, nothing else) and the shortest text
// that reads back as the same float.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bloomhold::preftext {

std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// Decimal or exponent form, "inf" and "nan" too; nothing outside the float range.
std::optional<float> ParseFloat(std::string_view text);

// Shortest round-trip form: 0.01f is "0.01", 1e7f is "1e+07".
std::string FloatText(float value);

}  // namespace bloomhold::preftext
