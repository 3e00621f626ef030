#pragma once
// The names of an enum whose values run 0..N-1 with no gaps, in value order: the name of
// value i is the i-th. Ids whose names are data (window ids, sound ids, skill effects) keep
// their table in one of these and read and write names through it.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace bloomhold {

template <class Enum, std::size_t N>
    requires std::is_enum_v<Enum>
class EnumNames {
public:
    constexpr explicit EnumNames(const std::array<std::string_view, N>& names) : names_(names) {}

    // The value's name; the decimal text of its number for a value outside the table.
    std::string Text(Enum value) const {
        const auto number = static_cast<std::underlying_type_t<Enum>>(value);
        if (number < 0 || static_cast<std::size_t>(number) >= N) return std::to_string(number);
        return std::string(names_[static_cast<std::size_t>(number)]);
    }

    // The value named exactly `text` (case and all), or nothing.
    std::optional<Enum> Parse(std::string_view text) const {
        for (std::size_t i = 0; i < N; ++i)
            if (names_[i] == text) return static_cast<Enum>(i);
        return std::nullopt;
    }

private:
    std::array<std::string_view, N> names_;
};

}  // namespace bloomhold
