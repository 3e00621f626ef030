/*
 * Checked arithmetic, comparison and display of numbers held as decimal digit texts. Every
 * operation on such texts first passes its arguments through RequireDigits, because the digit
 * routines below subtract '0' from characters without looking at them again. Multiply by a float
 * and Divide avoid fractions: both scale to a whole factor, multiply exactly, then drop low
 * digits. ToUnitString takes its suffix from UnitSuffix, which reads two constant tables. No state
 * is kept between calls.
 */
#include "foundation/bignum/BigNumberUtil.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/bignum/DecimalLimbs.h"
#include "foundation/bignum/DigitText.h"

namespace bloomhold {
namespace {

// Also the offset of the letter pairs in UnitSuffix: 5 short suffixes and 676 pairs make up
// unitSuffixCount, 681. Changing one without the others would shift suffixes or read past a table.
constexpr std::size_t kShortSuffixCount = 5;
constexpr std::array<std::string_view, kShortSuffixCount> kShortSuffixes = {"", "K", "M", "B", "T"};

// "AA", "AB", ..., "ZZ": first letter outer, second letter inner.
constexpr std::array<char, 26 * 26 * 2> kLetterPairs = [] {
    // Pair i sits at characters 2i and 2i + 1 with no terminator; i = 27 gives 27 / 26 = 1 and 27
    // % 26 = 1, so "BB".
    std::array<char, 26 * 26 * 2> pairs{};
    for (std::size_t i = 0; i < 26 * 26; ++i) {
        pairs[2 * i] = static_cast<char>('A' + i / 26);
        pairs[2 * i + 1] = static_cast<char>('A' + i % 26);
    }
    return pairs;
}();

// The float factor keeps four decimals: the product is cut by four digits.
constexpr std::size_t kFourDecimals = 4;
// Divide takes 10^8 over the divisor's lead digits and drops eight digits more.
constexpr std::uint32_t kDivideScale = 100'000'000;
// Must equal the number of zeros in kDivideScale, or quotients are off by a power of ten.
constexpr std::size_t kDivideScaleDigits = 8;

// Quotes at most 24 characters, so a huge number cannot flood an error message.
std::string Preview(std::string_view text) {
    constexpr std::size_t kMax = 24;
    std::string shown = "\"";
    shown.append(text.substr(0, kMax));
    if (text.size() > kMax) {
        shown.append("...");
    }
    shown.append("\"");
    return shown;
}

[[noreturn]] void ThrowFactor(std::string_view problem, float f) {
    throw std::domain_error("BigNumberUtil::Multiply: float factor f " + std::string(problem) + " (" +
                            std::to_string(f) + ")");
}

// trunc(scaled) as a digit text, exact for every finite non-negative float.
std::string TruncatedText(float scaled) {
    // 2^64 is exact as a float; from there on the cast to 64 bits would be undefined.
    constexpr float kTwoTo64 = 18446744073709551616.0f;
    if (scaled < kTwoTo64) {
        return std::to_string(static_cast<std::uint64_t>(scaled));
    }
    // A float this large is a whole number: its 24-bit mantissa times a power of two.
    int exponent = 0;
    // The fraction is in [0.5, 1), so scaling it by 2^24 gives a whole number without rounding.
    // For 2^100 the exponent is 101: the text starts as 2^23 and the loop multiplies in 2^60, then
    // 2^17.
    const float fraction = std::frexp(scaled, &exponent);
    std::string text = std::to_string(static_cast<std::uint64_t>(std::ldexp(fraction, 24)));
    for (int power = exponent - 24; power > 0;) {
        const int step = power < 60 ? power : 60;
        text = bignum::MultiplyDigitTexts(text, std::to_string(std::uint64_t{1} << step));
        power -= step;
    }
    return text;
}

}  // namespace

std::string_view BigNumberUtil::UnitSuffix(std::size_t index) {
    if (index >= unitSuffixCount) {
        throw std::out_of_range("BigNumberUtil::UnitSuffix: index " + std::to_string(index) +
                                " is past the last suffix (" + std::to_string(unitSuffixCount - 1) + ")");
    }
    if (index < kShortSuffixCount) {
        return kShortSuffixes[index];
    }
    // The view points into a static table, so it stays valid after the call. Index 5 reads offset
    // 0, "AA"; index 680 reads offset 1350, "ZZ".
    return {kLetterPairs.data() + 2 * (index - kShortSuffixCount), 2};
}

std::string BigNumberUtil::Add(std::string_view a, std::string_view b) {
    bignum::RequireDigits(a, "Add", "a");
    bignum::RequireDigits(b, "Add", "b");
    return bignum::AddDigitTexts(a, b);
}

std::string BigNumberUtil::Subtract(std::string_view a, std::string_view b) {
    bignum::RequireDigits(a, "Subtract", "a");
    bignum::RequireDigits(b, "Subtract", "b");
    if (bignum::CompareDigitTexts(a, b) <= 0) {
        return "0";
    }
    return bignum::SubtractDigitTexts(a, b);
}

std::string BigNumberUtil::Multiply(std::string_view a, std::string_view b) {
    bignum::RequireDigits(a, "Multiply", "a");
    bignum::RequireDigits(b, "Multiply", "b");
    return bignum::MultiplyDigitTexts(a, b);
}

std::string BigNumberUtil::Multiply(std::string_view a, float f) {
    bignum::RequireDigits(a, "Multiply", "a");
    // NaN has to be caught by name: it compares false with everything, so the range tests below
    // would let it through.
    if (std::isnan(f)) {
        ThrowFactor("is not a number", f);
    }
    if (std::isinf(f)) {
        ThrowFactor("is infinite", f);
    }
    if (f < 0.0f) {
        ThrowFactor("is negative", f);
    }
    // The factor is scaled in single precision on purpose: 0.7f x 10000 rounds to 7000 here,
    // where a double product would be cut to 6999.
    const float scaled = f * 10000.0f;
    if (std::isinf(scaled)) {
        ThrowFactor("is too large to scale by 10000", f);
    }
    // Dividing by exactly "10000" with floor "1" drops the four low digits of the product;
    // a product of at most 10000 gives "1".
    std::string cut;
    // Below 10^9 the factor fits one limb, as MultiplyBySmall demands. 1234 x 2.5 scales to 25000,
    // the product is 30850000, and without four digits it is "3085".
    if (scaled < static_cast<float>(bignum::kLimbBase)) {
        cut = bignum::MultiplyBySmall(a, static_cast<std::uint32_t>(scaled), kFourDecimals);
    } else {
        std::string product = bignum::MultiplyDigitTexts(a, TruncatedText(scaled));
        if (product.size() > kFourDecimals) {
            product.resize(product.size() - kFourDecimals);
            cut = std::move(product);
        }
    }
    // Still empty when nothing was left above the four dropped digits, which includes a zero
    // amount or a zero factor.
    return cut.empty() ? std::string("1") : cut;
}

std::string BigNumberUtil::Divide(std::string_view a, std::string_view b, std::string_view floor) {
    bignum::RequireDigits(a, "Divide", "a");
    bignum::RequireDigits(b, "Divide", "b");
    bignum::RequireDigits(floor, "Divide", "floor");
    // Tested before the divisor is examined, so "0" by "0" gives "1" instead of throwing.
    // Likewise, a smaller than b returns floor first, even for an empty a over "0".
    if (a == b) {
        return "1";
    }
    if (bignum::CompareDigitTexts(a, b) < 0) {
        return std::string(floor);
    }
    if (b.empty()) {
        throw std::invalid_argument("BigNumberUtil::Divide: divisor b is empty, it has no lead digits to read");
    }
    constexpr auto kLeadDigits = static_cast<std::size_t>(divisorLeadDigits);
    const std::size_t leadLength = b.size() < kLeadDigits ? b.size() : kLeadDigits;
    std::uint32_t lead = 0;
    for (std::size_t i = 0; i < leadLength; ++i) {
        lead = lead * 10 + static_cast<std::uint32_t>(b[i] - '0');
    }
    if (lead == 0) {
        throw std::domain_error("BigNumberUtil::Divide: division by zero (divisor b " + Preview(b) +
                                " has lead digits 0)");
    }
    // The quotient of the lead digits goes once through single precision: only lead 3 changes
    // (33333333 becomes 33333332).
    const auto quotient = static_cast<std::uint32_t>(static_cast<float>(kDivideScale / lead));
    // Each divisor digit beyond the four read is one more power of ten to drop. For 1000000 /
    // 12345 the lead is 1234, the quotient 81037 and drop 9: 81037000000 loses nine digits and
    // leaves "81".
    const std::size_t drop =
        b.size() > kLeadDigits ? b.size() - kLeadDigits + kDivideScaleDigits : kDivideScaleDigits;
    std::string result = bignum::MultiplyBySmall(a, quotient, drop);
    // Possible even though a is larger than b, since the quotient is cut: 70011 / 70010 gives
    // 70011 x 14283 = 999967113, nine digits with nine to drop.
    if (result.empty()) {
        return "1";  // the product had no digit beyond the dropped ones
    }
    return result;
}

// Length decides before digits do, so leading zeros mislead all four comparisons: "007" against
// "12" counts as the larger.
bool BigNumberUtil::LessThan(std::string_view a, std::string_view b) {
    bignum::RequireDigits(a, "LessThan", "a");
    bignum::RequireDigits(b, "LessThan", "b");
    return bignum::CompareDigitTexts(a, b) < 0;
}

bool BigNumberUtil::LessOrEqual(std::string_view a, std::string_view b) {
    bignum::RequireDigits(a, "LessOrEqual", "a");
    bignum::RequireDigits(b, "LessOrEqual", "b");
    return bignum::CompareDigitTexts(a, b) <= 0;
}

bool BigNumberUtil::GreaterThan(std::string_view a, std::string_view b) {
    bignum::RequireDigits(a, "GreaterThan", "a");
    bignum::RequireDigits(b, "GreaterThan", "b");
    return bignum::CompareDigitTexts(a, b) > 0;
}

bool BigNumberUtil::GreaterOrEqual(std::string_view a, std::string_view b) {
    bignum::RequireDigits(a, "GreaterOrEqual", "a");
    bignum::RequireDigits(b, "GreaterOrEqual", "b");
    return bignum::CompareDigitTexts(a, b) >= 0;
}

std::string BigNumberUtil::ToUnitString(std::string_view a) {
    bignum::RequireDigits(a, "ToUnitString", "a");
    const std::size_t n = a.size();
    constexpr auto kPerUnit = static_cast<std::size_t>(digitsPerUnit);
    if (n <= kPerUnit) {
        return std::string(a);
    }
    // One less than the number of three-digit groups, rounded up: 7 digits give 3 - 1 = 2, "M".
    // The cap keeps the index inside the suffix table.
    const std::size_t unit =
        n >= kPerUnit * unitSuffixCount ? unitSuffixCount - 1 : (n + kPerUnit - 1) / kPerUnit - 1;
    // One to three digits until the cap makes it grow. As unit is at least 1 here, three or more
    // digits follow, so the two decimals always exist.
    const std::size_t lead = n - kPerUnit * unit;
    const std::string_view suffix = UnitSuffix(unit);
    std::string text;
    text.reserve(lead + 3 + suffix.size());
    text.append(a.substr(0, lead)).append(".").append(a.substr(lead, 2)).append(suffix);
    return text;
}

}  // namespace bloomhold
