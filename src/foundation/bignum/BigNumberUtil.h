#pragma once
// Arbitrary-size amounts (currencies, hit points, damage, costs) kept as texts of decimal
// digits, most significant first, no sign and no leading zeros except the single "0".
//
// BigNumberUtil is a set of pure functions over such texts. Every result of Add, Subtract,
// both Multiply forms and Divide is a digit text in that canonical form. Inputs are expected
// canonical too; the comparisons rely on it (a longer text is always the larger number). The
// empty text is accepted and counts as a number below every other one (5 + "" is 5).
//
// Errors (thrown, nothing returned):
//   std::invalid_argument  an argument holds a character that is not a decimal digit, or
//                          Divide's divisor is empty (its lead digits cannot be read);
//   std::domain_error      Divide by a divisor whose lead digits are zero ("0"), or Multiply by
//                          a float factor that is negative, NaN, infinite, or so large that
//                          ten thousand times it overflows single precision.
// Each message names the operation and the offending argument.

#include <cstddef>
#include <string>
#include <string_view>

namespace bloomhold {

class BigNumberUtil {
public:
    BigNumberUtil() = delete;

    static constexpr int digitsPerUnit = 3;       // one display suffix per factor of 1000
    static constexpr int divisorLeadDigits = 4;   // leading digits of the divisor Divide reads
    static constexpr std::size_t unitSuffixCount = 681;

    // Display suffix of unit index i (a factor of 1000 to the power i): "", "K", "M", "B",
    // "T", then "AA", "AB", ..., "ZZ" at 680. Throws std::out_of_range past the last one.
    static std::string_view UnitSuffix(std::size_t index);

    // a + b.
    static std::string Add(std::string_view a, std::string_view b);
    // a - b, or "0" when a is at most b (never negative).
    static std::string Subtract(std::string_view a, std::string_view b);
    // a x b, exact.
    static std::string Multiply(std::string_view a, std::string_view b);
    // a x f with f cut to four decimals in single precision (trunc(f x 10000) / 10000), the
    // whole part of the product, never below "1": 10000 x 0.7 is 7000, 0 x 2.5 is 1.
    static std::string Multiply(std::string_view a, float f);
    // Approximate a / b from b's four lead digits: "1" when a and b are the same text, floor
    // (returned unchanged) when a < b. Can be off by one either way from the exact quotient.
    static std::string Divide(std::string_view a, std::string_view b, std::string_view floor);

    static bool LessThan(std::string_view a, std::string_view b);
    static bool LessOrEqual(std::string_view a, std::string_view b);
    static bool GreaterThan(std::string_view a, std::string_view b);
    static bool GreaterOrEqual(std::string_view a, std::string_view b);

    // Display form: up to three digits unchanged; otherwise the lead digits, ".", the next two
    // digits cut (not rounded) and the unit suffix: 1234567 is "1.23M", 1000 is "1.00K". From
    // 2041 digits on the suffix stays "ZZ" and the lead part grows.
    static std::string ToUnitString(std::string_view a);
};

}  // namespace bloomhold
