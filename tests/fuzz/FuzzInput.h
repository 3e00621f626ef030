#pragma once
// Splits a fuzzer's input into the pieces a target feeds its code: texts cut at a separator
// byte, and small choices taken from the front.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : text_(reinterpret_cast<const char*>(data), size) {}

    // The next byte (0 when none is left).
    std::uint8_t Byte() {
        if (text_.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(text_.front());
        text_.remove_prefix(1);
        return b;
    }
    // The text up to the next `separator` (or the rest).
    std::string Piece(char separator) {
        const std::size_t at = text_.find(separator);
        std::string piece(text_.substr(0, at));
        text_.remove_prefix(at == std::string_view::npos ? text_.size() : at + 1);
        return piece;
    }
    std::string_view Rest() const { return text_; }
    bool Empty() const { return text_.empty(); }

private:
    std::string_view text_;
};

}  // namespace fuzz
