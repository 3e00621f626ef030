#pragma once
// Digit-text primitives behind BigNumberUtil: validation, comparison, and addition and
// subtraction worked directly on the text, eight digits per step.

#include <string>
#include <string_view>

namespace bloomhold::bignum {

// Throws std::invalid_argument naming the operation, the argument and the first character
// that is not '0'..'9'. The empty text passes.
void RequireDigits(std::string_view text, std::string_view operation, std::string_view argument);

// Length first, then the first differing digit: <0, 0 or >0 like std::string_view::compare.
int CompareDigitTexts(std::string_view a, std::string_view b);

// a + b without leading zeros ("0" for two empty texts).
std::string AddDigitTexts(std::string_view a, std::string_view b);

// a - b without leading zeros, for a ranked above b by CompareDigitTexts. Returns "0" when the
// value of a is still below b (possible only with leading zeros in a), never a wrapped result.
std::string SubtractDigitTexts(std::string_view a, std::string_view b);

// Removes high-order zeros in place, keeping at least one digit ("" becomes "0").
void TrimLeadingZeros(std::string& text);

}  // namespace bloomhold::bignum
