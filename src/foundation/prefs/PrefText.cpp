/*
 * Converts between text and numbers with std::from_chars and std::to_chars, which ignore the
 * locale. Each parser trims whitespace, drops one leading plus, converts, and returns nullopt
 * unless the whole remaining text was used.
 */
#include "foundation/prefs/PrefText.h"

#include <array>
#include <charconv>
#include <system_error>

namespace bloomhold::preftext {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars reads a '-' but not a '+'; a '+' before a '-' stays an error.
std::string_view DropPlus(std::string_view text) {
    // A lone "+" is left in place and fails in from_chars, as does the second plus of "++5".
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    text = DropPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" gives 12 with no error code;
    // comparing `end` rejects it. Overflow arrives through `ec`, as with 2147483648 for int32.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) { return ParseWhole<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseWhole<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
    text = DropPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    float value = 0.f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string FloatText(float value) {
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc()) return "0";
    // to_chars writes no terminating zero, so the length comes from `end`.
    return std::string(buffer.data(), end);
}

}  // namespace bloomhold::preftext
