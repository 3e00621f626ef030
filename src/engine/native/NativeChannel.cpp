/*
 * Builds the readable form of a native call's arguments. DescribeNativeArgs joins the parts, and
 * Describe picks the format by the type each variant holds, limiting long texts and lists so that
 * one argument can't flood a log line.
 */
#include "engine/native/NativeChannel.h"

#include <type_traits>

namespace engine {
namespace {

// What one argument may add to a log line: longer texts and lists are cut and say their size.
constexpr std::size_t kMaxTextChars = 300;
constexpr std::size_t kMaxListItems = 32;

std::string CutText(const std::string& text) {
    if (text.size() <= kMaxTextChars) return text;
    // Steps back over UTF-8 continuation bytes so no character is split. If a two-byte character
    // sits at bytes 299 and 300, byte 300 is a continuation, so 299 bytes are kept. The size
    // reported is in bytes.
    std::size_t keep = kMaxTextChars;
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    return text.substr(0, keep) + "... (" + std::to_string(text.size()) + " chars)";
}

std::string Describe(const NativeArg& arg) {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>) {
                return value ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                return std::to_string(value);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return "\"" + CutText(value) + "\"";
            } else {
                // The remaining alternative is the list of 64-bit integers. With 33 items the
                // first 32 are printed, followed by ", ... (33 items)".
                std::string out = "[";
                for (std::size_t i = 0; i < value.size() && i < kMaxListItems; ++i) {
                    if (i > 0) out += ", ";
                    out += std::to_string(value[i]);
                }
                if (value.size() > kMaxListItems) out += ", ... (" + std::to_string(value.size()) + " items)";
                return out + "]";
            }
        },
        arg);
}

}  // namespace

std::string DescribeNativeArgs(const NativeArgs& args) {
    std::string out = "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) out += ", ";
        out += Describe(args[i]);
    }
    return out + ")";
}

}  // namespace engine
