// Big-number operations against a plain schoolbook reference: the sum, difference, product and
// order of two digit texts must match it exactly; any text at all (signs, blanks, letters)
// either gives a canonical digit text or throws the documented invalid_argument/domain_error.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/tables/RowReader.h"

namespace {

using bloomhold::BigNumberUtil;

// The fuzzer treats an abort as a crash and keeps the input that caused it. Unlike assert, it also
// works in builds that define NDEBUG.
[[noreturn]] void Mismatch() { std::abort(); }

void Expect(bool ok) {
    if (!ok) Mismatch();
}

// The digits of `raw` as a canonical text ("" and all-zero give "0").
std::string Canonical(const std::string& raw) {
    // Other characters are dropped, so "-0a12" becomes "12" and any input gives operands for the
    // exact checks.
    std::string digits;
    for (char c : raw)
        if (c >= '0' && c <= '9') digits += c;
    const std::size_t lead = digits.find_first_not_of('0');
    return lead == std::string::npos ? "0" : digits.substr(lead);
}

// Least significant digit first, as values 0..9.
std::string Rev(const std::string& s) {
    // The string serves as an array of small numbers: "120" becomes the values 0, 2, 1. Fwd turns
    // it back into text.
    std::string r(s.rbegin(), s.rend());
    for (char& c : r) c = static_cast<char>(c - '0');
    return r;
}

std::string Fwd(std::string r) {
    while (r.size() > 1 && r.back() == 0) r.pop_back();
    // Zero keeps one digit, so the result is "0" and not an empty text.
    if (r.empty()) r.push_back(0);
    for (char& c : r) c = static_cast<char>(c + '0');
    return std::string(r.rbegin(), r.rend());
}

std::string RefAdd(const std::string& a, const std::string& b) {
    const std::string x = Rev(a), y = Rev(b);
    // One place more than the longer operand, for the last carry: 99 + 1 needs three digits. Fwd
    // strips it when unused.
    std::string r(std::max(x.size(), y.size()) + 1, 0);
    int carry = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const int s = (i < x.size() ? x[i] : 0) + (i < y.size() ? y[i] : 0) + carry;
        r[i] = static_cast<char>(s % 10);
        carry = s / 10;
    }
    return Fwd(r);
}

int RefCompare(const std::string& a, const std::string& b) {
    // Right only for canonical texts: without leading zeros the longer number is the larger, and
    // at equal length text order is number order.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::string RefSubtract(const std::string& a, const std::string& b) {
    // Differences stop at zero, so 5 - 7 gives "0". Past this line a is the larger, so the loop
    // over its digits covers all of b and ends without a borrow.
    if (RefCompare(a, b) <= 0) return "0";
    const std::string x = Rev(a), y = Rev(b);
    std::string r(x.size(), 0);
    int borrow = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        int d = x[i] - (i < y.size() ? y[i] : 0) - borrow;
        // For 100 - 1 the digits come out as 9, 9, 0 from the lowest up, with a borrow after the
        // first two, and Fwd drops the leading zero.
        borrow = d < 0;
        r[i] = static_cast<char>(d + (borrow ? 10 : 0));
    }
    return Fwd(r);
}

std::string RefMultiply(const std::string& a, const std::string& b) {
    const std::string x = Rev(a), y = Rev(b);
    std::vector<int> r(x.size() + y.size() + 1, 0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        int carry = 0;
        std::size_t j = 0;
        // Runs on past the end of y while a carry is left. The largest cur is 9 + 81 + 9 = 99, so
        // the carry stays a single digit.
        for (; j < y.size() || carry; ++j) {
            const int cur = r[i + j] + x[i] * (j < y.size() ? y[j] : 0) + carry;
            r[i + j] = cur % 10;
            carry = cur / 10;
        }
    }
    std::string out(r.size(), 0);
    for (std::size_t i = 0; i < r.size(); ++i) out[i] = static_cast<char>(r[i]);
    return Fwd(out);
}

// Any text: a canonical result or one of the documented errors.
template <typename Op>
void Tolerates(Op op) {
    // Any other exception leaves the target and ends the run as a crash. Expect aborts instead of
    // throwing, so these handlers cannot swallow a failed check.
    try {
        Expect(bloomhold::IsCanonicalDigits(op()));
    } catch (const std::invalid_argument&) {
    } catch (const std::domain_error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 6000) return 0;  // the reference product is quadratic
    fuzz::Input in(data, size);
    // The input is one factor byte, then the first operand up to a newline, then the second, which
    // may itself hold newlines.
    const std::uint8_t factorByte = in.Byte();
    const std::string rawA = in.Piece('\n');
    const std::string rawB(in.Rest());

    Tolerates([&] { return BigNumberUtil::Add(rawA, rawB); });
    Tolerates([&] { return BigNumberUtil::Subtract(rawA, rawB); });
    Tolerates([&] { return BigNumberUtil::Multiply(rawA, rawB); });
    Tolerates([&] { return BigNumberUtil::Divide(rawA, rawB, "0"); });
    // Factors run from 0 to 15.9375 in steps of 1/16, which a float holds exactly.
    Tolerates([&] { return BigNumberUtil::Multiply(rawA, static_cast<float>(factorByte) / 16.f); });
    try {
        (void)BigNumberUtil::ToUnitString(rawA);
        (void)BigNumberUtil::LessThan(rawA, rawB);
    } catch (const std::invalid_argument&) {
    }

    // From here both operands are canonical, so nothing is caught: an exception counts as a
    // failure just like a wrong digit.
    const std::string a = Canonical(rawA), b = Canonical(rawB);
    Expect(BigNumberUtil::Add(a, b) == RefAdd(a, b));
    Expect(BigNumberUtil::Subtract(a, b) == RefSubtract(a, b));
    Expect(BigNumberUtil::Multiply(a, b) == RefMultiply(a, b));
    const int order = RefCompare(a, b);
    Expect(BigNumberUtil::LessThan(a, b) == (order < 0));
    Expect(BigNumberUtil::LessOrEqual(a, b) == (order <= 0));
    Expect(BigNumberUtil::GreaterThan(a, b) == (order > 0));
    Expect(BigNumberUtil::GreaterOrEqual(a, b) == (order >= 0));
    if (b != "0") {
        // Approximate from b's lead digits, so only its promised edges are exact.
        const std::string q = BigNumberUtil::Divide(a, b, "7");
        Expect(bloomhold::IsCanonicalDigits(q));
        // When a is smaller than b, Divide gives back its third argument. Passing 7 tells that
        // apart from a computed 0 or 1.
        if (order < 0) Expect(q == "7");
        if (a == b) Expect(q == "1");
    }
    return 0;
}
