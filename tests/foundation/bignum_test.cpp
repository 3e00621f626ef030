// BigNumberUtil: tables of exact results per operation, including the approximations every
// caller prices with (single-precision factor, lead-digit divide, cut display decimals).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>

#include "foundation/bignum/BigNumberUtil.h"

namespace bloomhold {
namespace {

using Big = BigNumberUtil;

// Repeat('9', n) is 10^n - 1 and "1" + Repeat('0', n) is 10^n with n + 1 digits, so the two build
// values on either side of a length change.
std::string Repeat(char c, std::size_t n) {
    return std::string(n, c);
}

// One row for Add, Subtract or digit-text Multiply. Only Subtract depends on which operand is a;
// the other two tables run each row in both orders.
struct BinaryCase {
    std::string a;
    std::string b;
    std::string expected;
};

// An empty text counts as zero here, and two empty texts give "0", not an empty result. The row
// with 18446744073709551615 (2^64 - 1) fails if a whole operand is ever held in one 64-bit
// integer.
TEST(BigNumberAdd, Table) {
    const BinaryCase cases[] = {
        {"0", "0", "0"},
        {"999", "1", "1000"},
        {"5", "", "5"},
        {"", "5", "5"},
        {"", "", "0"},
        {"123", "877", "1000"},
        {"12345678", "87654322", "100000000"},        // one full eight-digit step, carry out
        {"99999999", "1", "100000000"},               // carry from the short tail into the long head
        {"1", "99999999999999999999", "100000000000000000000"},
        {Repeat('9', 50), "1", "1" + Repeat('0', 50)},
        {Repeat('9', 33), Repeat('9', 33), "1" + Repeat('9', 32) + "8"},
        {"123456789012345678901234567890", "987654321098765432109876543210", "1111111110111111111011111111100"},
        {"500000000000000000", "500000000000000000", "1000000000000000000"},
        {"18446744073709551615", "1", "18446744073709551616"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Big::Add(c.a, c.b), c.expected) << c.a << " + " << c.b;
        // The swapped call makes each row of unequal lengths test the longer operand on both
        // sides, so the tail of the longer text must be carried through from either argument.
        EXPECT_EQ(Big::Add(c.b, c.a), c.expected) << c.b << " + " << c.a;
    }
}

// A smaller first operand gives "0" instead of a negative number or a wrapped one, so these rows
// are not run in swapped order. "1" + forty zeros minus "1" pushes the borrow through each digit
// and drops the leading one, leaving forty nines.
TEST(BigNumberSubtract, TableSaturatesAtZero) {
    const BinaryCase cases[] = {
        {"5", "5", "0"},
        {"3", "5", "0"},
        {"9", "10", "0"},
        {"1000", "1", "999"},
        {"10", "9", "1"},
        {"5", "", "5"},
        {"", "", "0"},
        {"", "7", "0"},
        {"100000000", "1", "99999999"},              // borrow across a whole eight-digit step
        {"1" + Repeat('0', 40), "1", Repeat('9', 40)},
        {"123456789012345678901234567890", "123456789012345678901234567889", "1"},
        {"987654321098765432109876543210", "123456789012345678901234567890", "864197532086419753208641975320"},
        {"18446744073709551616", "18446744073709551615", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Big::Subtract(c.a, c.b), c.expected) << c.a << " - " << c.b;
    }
}

// Zero or empty on either side gives a single "0", never a run of zeros. 999999999 squared is the
// largest product of two nine-digit limbs, and 1000000000 is the first value that needs a second
// limb.
TEST(BigNumberMultiply, DigitTextTable) {
    const BinaryCase cases[] = {
        {"123", "0", "0"},
        {"0", "123", "0"},
        {"", "5", "0"},
        {"5", "", "0"},
        {"1", "1", "1"},
        {"12345679", "9", "111111111"},
        {"999999999", "999999999", "999999998000000001"},
        {"1000000000", "1000000000", "1000000000000000000"},
        {"123456789", "1000", "123456789000"},
        {"99999999999999999999", "99999999999999999999", "9999999999999999999800000000000000000001"},
        {"123456789012345678901234567890", "987654321098765432109876543210",
         "121932631137021795226185032733622923332237463801111263526900"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Big::Multiply(c.a, c.b), c.expected) << c.a << " x " << c.b;
        EXPECT_EQ(Big::Multiply(c.b, c.a), c.expected) << c.b << " x " << c.a;
    }
}

// One row for the float form of Multiply, where f is the single-precision value nearest to the
// literal, not the decimal as written.
struct FloatCase {
    std::string a;
    float f;
    std::string expected;
};

// The factor is multiplied by 10000 and cut to a whole number, then the last four digits of the
// product are dropped. For 12345 x 1.1 the scaled factor is 11000, the product 135795000, and the
// result 13579. With 0.00009 the scaled factor 0.9 is cut to 0, so the product is zero and the
// result is the floor of one.
TEST(BigNumberMultiply, FloatFactorTable) {
    const FloatCase cases[] = {
        {"0", 2.5f, "1"},         // never below one
        {"5", 0.1f, "1"},
        {"100", 0.5f, "50"},
        {"3", 1.5f, "4"},
        {"8", 1.25f, "10"},
        {"12345", 1.1f, "13579"},
        // The factor is scaled in single precision: a double product would give 6999, 2899, 5699.
        {"10000", 0.7f, "7000"},
        {"10000", 0.29f, "2900"},
        {"10000", 0.57f, "5700"},
        // A product of exactly 10000 and anything below it give one.
        {"1", 1.0f, "1"},
        {"2", 0.5f, "1"},
        {"10000", 0.0001f, "1"},
        {"20000", 0.0001f, "2"},
        {"99999", 0.0001f, "9"},
        // Below the fourth decimal the factor is zero.
        {"123456789", 0.00005f, "1"},
        {"123456789", 0.00009f, "1"},
        {"123456789", 0.0f, "1"},
        {"123456789", -0.0f, "1"},
        {"7", 3.3f, "23"},
        {"1000000", 1.23456f, "1234500"},
        {"987654321987654321", 1.0001f, "987753087419853086"},
        // Scaled factors past 64 bits stay exact: the float's own whole value is used.
        {"1", 1e15f, "999999998050644"},
        {"1", 1.8446743e15f, "1844674407370955"},
        {"1", 1e20f, "100000001384842785508"},
        {"3", 3.0e34f, "90000006249655553828842325468518966"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Big::Multiply(c.a, c.f), c.expected) << c.a << " x " << c.f;
    }
}

TEST(BigNumberMultiply, FloatFactorIsDivideOfTheScaledProduct) {
    // The float form is Divide(a x trunc(f x 10000), "10000", "1"), which the short cut must equal.
    const std::string values[] = {"0", "1", "9999", "10000", "10001", "123456789", Repeat('9', 40),
                                  "31415926535897932384626433832795"};
    // Each factor must stay small enough for its scaled value to fit unsigned long long, because
    // converting a larger float is undefined. The largest here, 65536.5, scales to about 655
    // million; factors beyond 64 bits are covered by the table above.
    const float factors[] = {0.0f, 0.0001f, 0.3f, 0.99f, 1.0f, 1.5f, 2.25f, 7.77f, 123.456f, 65536.5f};
    for (const auto& a : values) {
        for (float f : factors) {
            const float scaled = f * 10000.0f;
            const auto m = std::to_string(static_cast<unsigned long long>(scaled));
            EXPECT_EQ(Big::Multiply(a, f), Big::Divide(Big::Multiply(a, m), "10000", "1")) << a << " x " << f;
        }
    }
}

TEST(BigNumberMultiply, BadFloatFactorsAreDomainErrors) {
    const float bad[] = {-1.0f, -0.00001f, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::max(), 1e35f};
    for (float f : bad) {
        // A try block is used instead of EXPECT_THROW because the message must also name the
        // operation.
        try {
            (void)Big::Multiply("100", f);
            ADD_FAILURE() << "no error for factor " << f;
        } catch (const std::domain_error& e) {
            EXPECT_NE(std::string(e.what()).find("BigNumberUtil::Multiply"), std::string::npos) << e.what();
        }
    }
}

// One row for Divide, where floor is the text returned when a is smaller than b. It is not a
// general lower bound on the quotient.
struct DivideCase {
    std::string a;
    std::string b;
    std::string floor;
    std::string expected;
};

// The quotient comes from a scaled reciprocal of the divisor's first four digits at most. For 9 /
// 3, 100000000 / 3 is 33333333, which single precision rounds to 33333332; times 9 that is
// 299999988, and dropping eight digits leaves 2. A longer divisor drops one more digit for each
// digit past the fourth: 123456789 / 12345 uses lead 1234, reciprocal 81037 and product
// 10004567810193, then drops nine digits to give 10004.
TEST(BigNumberDivide, Table) {
    const DivideCase cases[] = {
        {"7", "7", "0", "1"},        // equal texts beat the floor
        {"0", "0", "0", "1"},
        {"3", "7", "0", "0"},        // a smaller dividend gives the caller's floor
        {"3", "7", "1", "1"},
        {"", "7", "0", "0"},
        {"14", "7", "0", "1"},       // one short: 14 x 14285714 = 199999996
        {"6", "3", "0", "1"},
        {"9", "3", "0", "2"},
        {"5", "4", "0", "1"},
        {"100", "7", "0", "14"},
        {"1234", "100", "0", "12"},
        {"123456", "10000", "0", "12"},
        {"20000", "10000", "0", "2"},
        {"1000", "1", "0", "1000"},
        {"1000000", "999", "0", "1001"},
        {"10010001", "10010000", "0", "1"},  // no digit left after the drop
        {"99999999999", "99999999998", "0", "1"},
        {"123456789", "12345", "0", "10004"},  // above the exact 10000: only four lead digits count
        {"25000003", "3", "0", "8333333"},      // the quotient of lead 3 is 33333332 in single precision
        {"100000000000000000000", "3", "0", "33333332000000000000"},
        {"987654321987654321", "123456789", "0", "8003654329"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Big::Divide(c.a, c.b, c.floor), c.expected) << c.a << " / " << c.b << " floor " << c.floor;
    }
}

// Each dividend here is longer than its divisor or larger at equal length, so neither the
// equal-text result nor the floor can answer first; "0" / "0" in the table above does give one.
// "00001" is worth one but still fails, because its first four digits are all zero.
TEST(BigNumberDivide, ZeroOrEmptyDivisorIsAnError) {
    EXPECT_THROW((void)Big::Divide("5", "0", "0"), std::domain_error);
    EXPECT_THROW((void)Big::Divide("123", "00", "0"), std::domain_error);
    EXPECT_THROW((void)Big::Divide("123456789", "00001", "0"), std::domain_error);
    // An empty divisor is a bad argument, not a zero, and so has its own exception type, although
    // Add, Subtract and Multiply read an empty text as zero.
    EXPECT_THROW((void)Big::Divide("5", "", "0"), std::invalid_argument);
    // No ADD_FAILURE is needed after the call: the first EXPECT_THROW above uses the same operands
    // and already fails if nothing is thrown.
    try {
        (void)Big::Divide("5", "0", "0");
    } catch (const std::domain_error& e) {
        EXPECT_NE(std::string(e.what()).find("BigNumberUtil::Divide: division by zero"), std::string::npos);
    }
}

// Only less and equal are stored; greater is derived as neither, so a row cannot contradict
// itself.
struct CompareCase {
    std::string a;
    std::string b;
    bool less;
    bool equal;
};

// Texts are compared, not values: an empty text is less than "0" even though the arithmetic treats
// both as zero. For canonical numbers of equal length, character order is the same as numeric
// order.
TEST(BigNumberCompare, LengthDecidesFirstThenDigits) {
    const CompareCase cases[] = {
        {"10", "9", false, false},
        {"9", "10", true, false},
        {"5", "5", false, true},
        {"", "0", true, false},
        {"", "", false, true},
        {"123", "124", true, false},
        {"200", "199", false, false},
        {Repeat('9', 2000), "1" + Repeat('0', 2000), true, false},
        {"12345678901234567891", "12345678901234567890", false, false},
    };
    for (const auto& c : cases) {
        const bool greater = !c.less && !c.equal;
        EXPECT_EQ(Big::LessThan(c.a, c.b), c.less) << c.a << " < " << c.b;
        EXPECT_EQ(Big::LessOrEqual(c.a, c.b), c.less || c.equal) << c.a << " <= " << c.b;
        EXPECT_EQ(Big::GreaterThan(c.a, c.b), greater) << c.a << " > " << c.b;
        EXPECT_EQ(Big::GreaterOrEqual(c.a, c.b), greater || c.equal) << c.a << " >= " << c.b;
    }
}

// Below 1000 the text comes back unchanged, without decimals, and an empty text stays empty. From
// there each three further digits move to the next suffix: 12345 has two digits before its last
// three, hence "12.34K". Zeros in the decimals are kept, as in "1.05B".
TEST(BigNumberUnitString, Table) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"0", "0"},
        {"7", "7"},
        {"999", "999"},
        {"1000", "1.00K"},
        {"1234", "1.23K"},
        {"12345", "12.34K"},
        {"999999", "999.99K"},  // cut, never rounded up
        {"1000000", "1.00M"},
        {"1234567", "1.23M"},
        {"1050000000", "1.05B"},
        {"1999999999999", "1.99T"},
        {"1234567890123456", "1.23AA"},
    };
    for (const auto& [a, expected] : cases) {
        EXPECT_EQ(Big::ToUnitString(a), expected) << a;
    }
}

TEST(BigNumberUnitString, EveryUnitBoundaryAndPastTheLastSuffix) {
    EXPECT_EQ(Big::ToUnitString("999"), "999");
    // Unit 0 is left out because it has no suffix and prints no decimals.
    for (std::size_t unit = 1; unit < Big::unitSuffixCount; ++unit) {
        const std::string suffix(Big::UnitSuffix(unit));
        // 1000^unit is the first number with this suffix, 1000^(unit + 1) - 1 the last.
        EXPECT_EQ(Big::ToUnitString("1" + Repeat('0', 3 * unit)), "1.00" + suffix) << unit;
        EXPECT_EQ(Big::ToUnitString(Repeat('9', 3 * unit + 3)), "999.99" + suffix) << unit;
    }
    // From 2041 digits the suffix stays "ZZ" and the lead part grows.
    EXPECT_EQ(Big::ToUnitString("1" + Repeat('0', 2040)), "1.00ZZ");
    EXPECT_EQ(Big::ToUnitString(Repeat('9', 2043)), "999.99ZZ");
    // The last suffix stands for 2040 digits, so a text of 2044 digits keeps four in front of the
    // point. The next row has 2047 digits and keeps seven, 1234500.
    EXPECT_EQ(Big::ToUnitString("1" + Repeat('0', 2043)), "1000.00ZZ");
    EXPECT_EQ(Big::ToUnitString("12345" + Repeat('0', 2042)), "1234500.00ZZ");
}

// Two-letter suffixes start at index 5, at 5 + 26 x first + second with letters counted from zero:
// "BA" is 5 + 26 = 31 and "ZZ" is 5 + 650 + 25 = 680.
TEST(BigNumberUnitString, SuffixTable) {
    const std::pair<std::size_t, std::string_view> cases[] = {
        {0, ""}, {1, "K"}, {2, "M"}, {3, "B"}, {4, "T"}, {5, "AA"}, {6, "AB"},
        {30, "AZ"}, {31, "BA"}, {654, "YZ"}, {655, "ZA"}, {680, "ZZ"},
    };
    for (const auto& [index, suffix] : cases) {
        EXPECT_EQ(Big::UnitSuffix(index), suffix) << index;
    }
    // The set holds views, not copies, so the suffix text must stay alive until the size is
    // checked.
    std::set<std::string_view> seen;
    for (std::size_t i = 5; i < Big::unitSuffixCount; ++i) {
        if (i > 5) {
            EXPECT_LT(Big::UnitSuffix(i - 1), Big::UnitSuffix(i)) << i;  // alphabetical, first letter outer
        }
        seen.insert(Big::UnitSuffix(i));
    }
    EXPECT_EQ(seen.size(), 26u * 26u);
    // 681 is one past "ZZ"; an index beyond the table throws instead of reusing the last suffix as
    // ToUnitString does.
    EXPECT_THROW((void)Big::UnitSuffix(681), std::out_of_range);
}

TEST(BigNumberErrors, NonDigitTextIsAnInvalidArgumentNamingOperationAndArgument) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded null: without it the string would end there and become the
    // valid "12". The literal is split so that \0 and 3 are not read as one octal escape. Two
    // entries put the bad character right after 8 and 16 digits, where a check in eight-digit
    // steps passes to the remainder, and '/' is the character just before '0'.
    const std::string bad[] = {"-5", "+5", " 5", "5 ", "1a", "1.5", "1,000", "12345678x", "1234567890123456/",
                               "\xD9\xA1", "12\0" "3"s, "0x10"};
    for (const auto& text : bad) {
        EXPECT_THROW((void)Big::Add("1", text), std::invalid_argument) << text;
        EXPECT_THROW((void)Big::Subtract(text, "1"), std::invalid_argument) << text;
        EXPECT_THROW((void)Big::Multiply(text, "2"), std::invalid_argument) << text;
        EXPECT_THROW((void)Big::Multiply(text, 2.0f), std::invalid_argument) << text;
        // The floor is checked even though 9 / 3 does not return it, so a bad floor is reported on
        // the first call and not only when a small dividend turns up.
        EXPECT_THROW((void)Big::Divide("9", "3", text), std::invalid_argument) << text;
        EXPECT_THROW((void)Big::LessThan(text, "1"), std::invalid_argument) << text;
        EXPECT_THROW((void)Big::GreaterOrEqual("1", text), std::invalid_argument) << text;
        EXPECT_THROW((void)Big::ToUnitString(text), std::invalid_argument) << text;
    }
    // Positions count from zero, so the 'x' after eight digits is at 8. The first operand is
    // shorter than the second, so checking must come before the result saturates to zero.
    try {
        (void)Big::Subtract("100", "12345678x9");
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "BigNumberUtil::Subtract: argument b is not a digit text ('x' at position 8 of 10 characters)");
    }
}

}  // namespace
}  // namespace bloomhold
