#include "engine/native/NativeChannel.h"

#include <type_traits>

namespace engine {
namespace {

std::string Describe(const NativeArg& arg) {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>) {
                return value ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                return std::to_string(value);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return "\"" + value + "\"";
            } else {
                std::string out = "[";
                for (std::size_t i = 0; i < value.size(); ++i) {
                    if (i > 0) out += ", ";
                    out += std::to_string(value[i]);
                }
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
