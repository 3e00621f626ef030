/*
 * Cuts long texts and fills in placeholders, each in one pass from left to right. Inserted values
 * are never scanned again, so braces inside an argument come out unchanged. On a format error
 * FormatText throws away its partial output and returns the whole format with a note.
 */
#include "foundation/log/LogText.h"

#include <cstddef>
#include <string>

namespace bloomhold {
namespace {

std::string WithError(std::string_view format, std::string_view problem) {
    std::string out(format);
    out += " [format error: ";
    out += problem;
    out += "]";
    return out;
}

}  // namespace

std::string CutLogText(std::string_view text, std::size_t maxChars) {
    if (text.size() <= maxChars) return std::string(text);
    // Reading text[keep] is in range because the text is longer than maxChars. With maxChars 4 and
    // a three-byte character at bytes 3 to 5, keep steps from 4 to 3 and the whole character is
    // dropped.
    std::size_t keep = maxChars;
    // Step back over continuation bytes so the cut falls between two characters.
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    std::string out(text.substr(0, keep));
    out += "... (";
    out += std::to_string(text.size());
    out += " chars)";
    return out;
}

std::string FormatText(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A '}' seen here lies outside a placeholder, since the closing brace of a valid one is
        // skipped below.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return WithError(format, "a '}' without its '{'");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) return WithError(format, "a '{' without its '}'");
        const std::string_view inside = format.substr(i + 1, close - i - 1);
        std::size_t index = 0;
        auto [end, ec] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
        // from_chars stops at the first character it cannot use, so "1:x" would pass as 1 without
        // the check on end. A minus sign or a number too large for size_t shows up in ec.
        if (inside.empty() || ec != std::errc() || end != inside.data() + inside.size())
            return WithError(format, "'{" + std::string(inside) + "}' is not an argument index");
        if (index >= args.size())
            return WithError(format, "argument " + std::to_string(index) + " missing, " +
                                         std::to_string(args.size()) + " given");
        out += args[index];
        // The loop's ++i then steps past the brace: in "a{0}b", i goes from 1 to 3 and continues
        // at 4.
        i = close;
    }
    return out;
}

std::string ReplaceContextToken(std::string_view text, std::string_view value) {
    static constexpr std::string_view kToken = "{0}";
    std::string out;
    out.reserve(text.size() + value.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(kToken); at != std::string_view::npos; at = text.find(kToken, from)) {
        out.append(text.substr(from, at - from));
        out.append(value);
        // Searching on from behind the token keeps a "{0}" inside value from being replaced again.
        from = at + kToken.size();
    }
    out.append(text.substr(from));
    return out;
}

}  // namespace bloomhold
