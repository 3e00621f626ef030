/*
 * Tags are stripped in one pass from left to right: each '<' is paired with the next '>', and the
 * span is dropped only when its name is known.
 */
#include "engine/ui/Text.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

constexpr std::array<std::string_view, 19> kTags{"b",     "i",    "u",   "s",     "color",  "size",   "material",
                                                 "quad",  "sprite", "font", "alpha", "mark",  "sup",    "sub",
                                                 "align", "voffset", "cspace", "line-height", "nobr"};

// Whether `inside` (the text between '<' and '>') is a known tag or closing tag.
bool IsKnownTag(std::string_view inside) {
    // The first '<' was plain text. In "a < b <b>x" it is kept and the scan goes on to find the
    // real tag, giving "a < b x".
    if (inside.find('<') != std::string_view::npos) return false;
    if (!inside.empty() && inside.front() == '/') inside.remove_prefix(1);
    // The name ends at '=' or a space, so "color=#FF0000" is looked up as "color".
    std::size_t end = 0;
    while (end < inside.size() && inside[end] != '=' && inside[end] != ' ') ++end;
    std::string name;
    // std::tolower is undefined for negative values, hence the cast.
    for (char c : inside.substr(0, end)) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view tag : kTags)
        if (name == tag) return true;
    return false;
}

}  // namespace

std::string Text::StripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos && IsKnownTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace engine
