#pragma once
// Exact multiplication of digit texts through base-10^9 limbs (least significant limb first):
// schoolbook for short operands, Karatsuba above a threshold.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bloomhold::bignum {

using Limb = std::uint32_t;
inline constexpr Limb kLimbBase = 1'000'000'000;
inline constexpr std::size_t kLimbDigits = 9;

// Digits (already checked to be '0'..'9') to limbs without high zero limbs; "" and "0" give none.
std::vector<Limb> ToLimbs(std::string_view digits);

// Limbs of a machine integer.
std::vector<Limb> ToLimbs(std::uint64_t value);

// Limbs back to a canonical digit text ("0" for no limbs or only zero limbs).
std::string ToDigitText(std::span<const Limb> limbs);

// a x b, exact, without high zero limbs.
std::vector<Limb> MultiplyLimbs(std::span<const Limb> a, std::span<const Limb> b);

}  // namespace bloomhold::bignum
