// BigNumberUtil against a slow, literal model of the digit-array arithmetic (reversed arrays,
// one digit at a time, schoolbook partial products), on operands up to 2000 digits, so the
// fast paths (eight-digit steps, base-10^9 limbs, Karatsuba) are checked at every size.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "foundation/bignum/BigNumberUtil.h"

namespace bloomhold {
namespace {

using Big = BigNumberUtil;
using Digits = std::string;  // reversed: least significant digit first

Digits Reversed(const std::string& text) {
    return Digits(text.rbegin(), text.rend());
}

std::string Forward(const Digits& digits) {
    return std::string(digits.rbegin(), digits.rend());
}

Digits Padded(const Digits& digits, std::size_t n) {
    Digits out = digits.substr(0, std::min(n, digits.size()));
    out.resize(n, '0');
    return out;
}

void Trim(Digits& digits) {
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    if (digits.empty()) {
        digits = "0";
    }
}

Digits AddDigits(const Digits& a, const Digits& b) {
    const std::size_t n = std::max(a.size(), b.size());
    const Digits pa = Padded(a, n);
    const Digits pb = Padded(b, n);
    Digits result(n + 1, '0');
    for (std::size_t i = 0; i < n; ++i) {
        const int s = (pa[i] - '0') + (pb[i] - '0') + (result[i] - '0');
        result[i] = static_cast<char>('0' + s % 10);
        result[i + 1] = static_cast<char>('0' + s / 10);
    }
    Trim(result);
    return result;
}

Digits SubtractDigits(const Digits& a, const Digits& b) {
    const std::size_t n = std::max(a.size(), b.size());
    const Digits pa = Padded(a, n);
    const Digits pb = Padded(b, n);
    Digits result(n + 1, '0');
    for (std::size_t i = 0; i < n; ++i) {
        const int d = (pb[i] - '0') + (result[i] - '0');
        int x = pa[i] - '0';
        if (x < d) {
            result[i + 1] = '1';
            x += 10;
        }
        result[i] = static_cast<char>('0' + x - d);
    }
    Trim(result);
    return result;
}

Digits MultiplyDigitsBy(int d, const Digits& a) {
    Digits result(a.size() + 1, '0');
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int v = (result[i] - '0') + d * (a[i] - '0');
        result[i] = static_cast<char>('0' + v % 10);
        result[i + 1] = static_cast<char>('0' + v / 10);
    }
    Trim(result);
    return result;
}

bool ModelLess(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

std::string ModelAdd(const std::string& a, const std::string& b) {
    return Forward(AddDigits(Reversed(a), Reversed(b)));
}

std::string ModelSubtract(const std::string& a, const std::string& b) {
    if (ModelLess(a, b) || a == b) {
        return "0";
    }
    return Forward(SubtractDigits(Reversed(a), Reversed(b)));
}

std::string ModelMultiply(const std::string& a, const std::string& b) {
    const Digits ra = Reversed(a);
    const Digits rb = Reversed(b);
    Digits acc = "0";
    for (std::size_t k = 0; k < rb.size(); ++k) {
        acc = AddDigits(acc, Digits(k, '0') + MultiplyDigitsBy(rb[k] - '0', ra));
    }
    return Forward(acc);
}

std::string ModelDivide(const std::string& a, const std::string& b, const std::string& floor) {
    if (a == b) {
        return "1";
    }
    if (ModelLess(a, b)) {
        return floor;
    }
    const long lead = std::stol(b.substr(0, 4));
    long q = 100000000 / lead;
    q = static_cast<long>(static_cast<float>(q));
    const std::string p = ModelMultiply(a, std::to_string(q));
    const std::size_t drop = b.size() > 4 ? b.size() - 4 + 8 : 8;
    if (p.size() <= drop) {
        return "1";
    }
    return p.substr(0, p.size() - drop);
}

std::string ModelMultiplyFloat(const std::string& a, float f) {
    const auto m = static_cast<long long>(f * 10000.0f);
    return ModelDivide(ModelMultiply(a, std::to_string(m)), "10000", "1");
}

class Operands {
public:
    explicit Operands(std::uint64_t seed) : engine_(seed) {}

    // A canonical number of exactly `length` digits; some runs of 9s and 0s to stress carries.
    std::string Next(std::size_t length) {
        std::string text(length, '0');
        const std::uint64_t style = engine_() % 4;
        for (std::size_t i = 0; i < length; ++i) {
            const std::uint64_t r = engine_();
            if (style == 1 && r % 3 != 0) {
                text[i] = '9';
            } else if (style == 2 && r % 3 != 0) {
                text[i] = '0';
            } else {
                text[i] = static_cast<char>('0' + r % 10);
            }
        }
        text[0] = static_cast<char>('1' + engine_() % 9);
        return text;
    }

    std::uint64_t Below(std::uint64_t bound) { return engine_() % bound; }

private:
    std::mt19937_64 engine_;
};

const std::size_t kLengths[] = {1, 2, 7, 8, 9, 15, 16, 17, 30, 64, 300, 359, 360, 361, 721, 1000, 2000};

TEST(BigNumberAgainstModel, AddAndSubtractAtEverySize) {
    Operands gen(2024);
    for (std::size_t la : kLengths) {
        for (std::size_t lb : kLengths) {
            const std::string a = gen.Next(la);
            const std::string b = gen.Next(lb);
            ASSERT_EQ(Big::Add(a, b), ModelAdd(a, b)) << la << "+" << lb;
            ASSERT_EQ(Big::Subtract(a, b), ModelSubtract(a, b)) << la << "-" << lb;
            ASSERT_EQ(Big::Subtract(b, a), ModelSubtract(b, a)) << lb << "-" << la;
            ASSERT_EQ(Big::LessThan(a, b), ModelLess(a, b));
        }
    }
    // Equal lengths and shared heads: the first differing digit decides.
    for (std::size_t len : {16, 300, 2000}) {
        const std::string a = gen.Next(len);
        std::string b = a;
        b[len / 2] = b[len / 2] == '9' ? '8' : static_cast<char>(b[len / 2] + 1);
        EXPECT_EQ(Big::Subtract(b, a), ModelSubtract(b, a));
        EXPECT_EQ(Big::Subtract(a, b), "0");
        EXPECT_TRUE(Big::LessThan(a, b));
    }
}

TEST(BigNumberAgainstModel, MultiplyAtEverySize) {
    Operands gen(7);
    const std::size_t lengths[] = {1, 9, 10, 30, 300, 359, 361, 400, 721, 1000, 2000};
    for (std::size_t la : lengths) {
        for (std::size_t lb : lengths) {
            if (la * lb > 1000 * 1000 && la != lb) {
                continue;  // the model is slow; 2000 x 2000 below covers the largest case
            }
            const std::string a = gen.Next(la);
            const std::string b = gen.Next(lb);
            ASSERT_EQ(Big::Multiply(a, b), ModelMultiply(a, b)) << la << "x" << lb;
        }
    }
    const std::string nines(2000, '9');
    EXPECT_EQ(Big::Multiply(nines, nines), ModelMultiply(nines, nines));
}

TEST(BigNumberAgainstModel, DivideAndFloatFactorOnLongOperands) {
    Operands gen(99);
    // Divisor lengths 5, 13, 14 and 15 put the dropped digits on and beside nine-digit steps.
    const std::size_t lengths[] = {1, 3, 4, 5, 8, 9, 13, 14, 15, 30, 300, 2000};
    for (std::size_t la : lengths) {
        for (std::size_t lb : lengths) {
            const std::string a = gen.Next(la);
            const std::string b = gen.Next(lb);
            ASSERT_EQ(Big::Divide(a, b, "0"), ModelDivide(a, b, "0")) << la << "/" << lb;
            ASSERT_EQ(Big::Divide(b, a, "1"), ModelDivide(b, a, "1")) << lb << "/" << la;
        }
        // A dividend just above the divisor: the product may have no digit beyond the drop.
        const std::string b = gen.Next(la);
        const std::string justAbove = ModelAdd(b, "1");
        ASSERT_EQ(Big::Divide(justAbove, b, "0"), ModelDivide(justAbove, b, "0")) << la;

        const std::string a = gen.Next(la);
        // Factors whose scaled value fits one limb, and some past it (1.2e9 and 1e14).
        for (float f : {0.0001f, 0.7f, 1.1f, 2.5f, 99.99f, 12345.678f, 123456.79f, 1e10f}) {
            ASSERT_EQ(Big::Multiply(a, f), ModelMultiplyFloat(a, f)) << la << " x " << f;
        }
    }
}

TEST(BigNumberAgainstModel, ManyShortOperandsOfEveryLength) {
    // Every length from 1 to 80 against every other, several times: the eight-digit steps,
    // their short heads and the nine-digit limbs meet all their alignments.
    Operands gen(5);
    for (int round = 0; round < 3000; ++round) {
        const std::string a = gen.Next(1 + gen.Below(80));
        const std::string b = gen.Next(1 + gen.Below(80));
        ASSERT_EQ(Big::Add(a, b), ModelAdd(a, b)) << a << " + " << b;
        ASSERT_EQ(Big::Subtract(a, b), ModelSubtract(a, b)) << a << " - " << b;
        ASSERT_EQ(Big::Multiply(a, b), ModelMultiply(a, b)) << a << " x " << b;
        ASSERT_EQ(Big::Divide(a, b, "0"), ModelDivide(a, b, "0")) << a << " / " << b;
    }
}

TEST(BigNumberAgainstModel, LeadingZerosInInputsStillGiveCanonicalResults) {
    // Inputs are expected canonical; texts with leading zeros still give canonical results
    // (and a subtraction whose first text only looks longer saturates instead of wrapping).
    EXPECT_EQ(Big::Add("007", "5"), "12");
    EXPECT_EQ(Big::Add("000", "0"), "0");
    EXPECT_EQ(Big::Subtract("0012", "5"), "7");
    EXPECT_EQ(Big::Subtract("005", "7"), "0");
    EXPECT_EQ(Big::Subtract("000000000000000005", "7"), "0");
    EXPECT_EQ(Big::Multiply("007", "0003"), "21");
    EXPECT_EQ(Big::Multiply("000000000000", "5"), "0");
    EXPECT_EQ(Big::Multiply("0007", 1.5f), "10");
    EXPECT_EQ(Big::Divide("000000", "12345", "0"), "1");
    EXPECT_EQ(Big::Divide("0100", "05", "0"), ModelDivide("0100", "05", "0"));
}

}  // namespace
}  // namespace bloomhold
