#pragma once
// Exact multiplication of digit texts through base-10^9 limbs (least significant limb first):
// schoolbook for short operands, Karatsuba above a threshold. Arguments are digit texts
// already checked to hold only '0'..'9'; leading zeros and the empty text are allowed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace bloomhold::bignum {

inline constexpr std::uint32_t kLimbBase = 1'000'000'000;

// a x b as a canonical digit text ("0" when either is zero or empty).
std::string MultiplyDigitTexts(std::string_view a, std::string_view b);

// floor(a x factor / 10^dropLow) as a canonical digit text, or the empty text when that is 0
// (the product has at most dropLow digits). The low digits are never written out.
// factor must be below kLimbBase.
std::string MultiplyBySmall(std::string_view a, std::uint32_t factor, std::size_t dropLow);

}  // namespace bloomhold::bignum
