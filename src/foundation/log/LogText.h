#pragma once
// Text forms for log lines: the conversion of one argument to text, and the expansion of
// "{0}"-style placeholders (the form every format text of the game is written in).
//
// FormatText never throws: a placeholder that names a missing argument, an unclosed brace or
// any text inside the braces other than an index leaves the format text as it is and appends
// " [format error: ...]", so a wrong log call still writes a readable line.

#include <charconv>
#include <cstddef>
#include <concepts>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace bloomhold {

// The longest text one argument of a log line keeps (see CutLogText).
inline constexpr std::size_t kMaxLogArgumentChars = 300;

// `text` when it has at most `maxChars` bytes; else its first `maxChars` bytes (never half a
// UTF-8 character) followed by "... (<length> chars)", so a huge or hostile text cannot flood
// the log while the line still tells how long it was.
std::string CutLogText(std::string_view text, std::size_t maxChars = kMaxLogArgumentChars);

// "{N}" expanded to args[N]; "{{" and "}}" give single braces.
std::string FormatText(std::string_view format, std::span<const std::string> args);

// Every occurrence of the literal token "{0}" replaced by `value`; no other brace is read.
std::string ReplaceContextToken(std::string_view text, std::string_view value);

// The text form of one argument: strings as they are, bool as "True"/"False", numbers in
// their shortest exact decimal form, anything else through operator<<.
template <class T>
std::string ToLogText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    } else if constexpr (std::is_enum_v<T>) {
        return ToLogText(static_cast<std::underlying_type_t<T>>(value));
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

// FormatText with each argument turned into text by ToLogText and cut by CutLogText.
template <class... Args>
std::string FormatArgs(std::string_view format, const Args&... args) {
    const std::string texts[] = {std::string(), CutLogText(ToLogText(args))...};
    return FormatText(format, std::span<const std::string>(texts + 1, sizeof...(Args)));
}

}  // namespace bloomhold
