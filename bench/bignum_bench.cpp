// Big-number operations beside GMP on the same values, so one run shows the ratio:
//   BM_<Op>/Bloomhold/<digits>  BigNumberUtil, digit texts in and out (what the game calls)
//   BM_<Op>/Gmp/<digits>        GMP on numbers already converted (arithmetic alone)
//   BM_<Op>/GmpText/<digits>    GMP with the same texts in and out (like for like with the game)
// Operands have 30, 300 and 2000 digits. Divide divides by a number of half the digits;
// GMP's quotient is exact where the game's is the lead-digit approximation.

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>

#include "foundation/bignum/BigNumberUtil.h"

namespace {

using bloomhold::BigNumberUtil;

// The GMP variants scale this to 1.2345 x 10000 and truncate it to the integer 12345, so four
// decimals of the factor take part in the product.
constexpr float kFactor = 1.2345f;

// Deterministic canonical digit texts: the same values for every run and every library.
std::string MakeNumber(std::size_t digits, std::uint64_t seed) {
    std::mt19937_64 engine(seed);
    std::string text(digits, '0');
    for (char& c : text) {
        // Taking the raw engine output modulo 10 keeps the digits the same everywhere: the
        // standard fixes mt19937_64's sequence, but not what its distributions do with it.
        c = static_cast<char>('0' + engine() % 10);
    }
    // The lead digit is drawn again from 1 to 9, so the number has no leading zero and is exactly
    // as long as asked. It also keeps the divisor from being zero.
    text[0] = static_cast<char>('1' + engine() % 9);
    return text;
}

struct Operands {
    std::string a;        // the first operand, `digits` long
    std::string b;        // a second operand of the same length, below a
    std::string divisor;  // half the digits
    std::string near;     // a with its last digit changed: comparisons read every digit
};

// Builds the texts for a size on the first request and returns the same ones afterwards. The
// benchmarks hold the returned reference while they run; that works because a std::map does not
// move its entries when others are added.
const Operands& OperandsOf(std::size_t digits) {
    static std::map<std::size_t, Operands> cache;
    auto it = cache.find(digits);
    if (it == cache.end()) {
        Operands ops;
        // Each operand has its own seed offset, so the three texts of one size come from different
        // sequences: 41, 53 and 67 for 30 digits.
        ops.a = MakeNumber(digits, 11 + digits);
        ops.b = MakeNumber(digits, 23 + digits);
        if (BigNumberUtil::LessThan(ops.a, ops.b)) {
            std::swap(ops.a, ops.b);  // a - b stays positive for every library
        }
        // 30 digits give a 15-digit divisor; the lower limit of 1 matters only for a size of 1,
        // where the half would be 0.
        ops.divisor = MakeNumber(digits / 2 > 0 ? digits / 2 : 1, 37 + digits);
        ops.near = ops.a;
        // The last digit goes up by one, except that 9 becomes 8, so nothing carries and the
        // length stays the same. A text ending in 4 gets a larger neighbour ending in 5, one
        // ending in 9 a smaller neighbour, so LessThan(a, near) can come out either way.
        ops.near.back() = ops.near.back() == '9' ? '8' : static_cast<char>(ops.near.back() + 1);
        it = cache.emplace(digits, std::move(ops)).first;
    }
    return it->second;
}

// An mpz_t owned for the length of a benchmark.
class Mpz {
public:
    Mpz() { mpz_init(value_); }
    explicit Mpz(const std::string& text) { mpz_init_set_str(value_, text.c_str(), 10); }
    ~Mpz() { mpz_clear(value_); }
    // Copying is off because a copied mpz_t would share its digit storage, and both destructors
    // would then free it.
    Mpz(const Mpz&) = delete;
    Mpz& operator=(const Mpz&) = delete;
    mpz_ptr get() { return value_; }

private:
    mpz_t value_;
};

std::string ToText(mpz_ptr value) {
    std::string text(mpz_sizeinbase(value, 10) + 2, '\0');  // room for a sign and the terminator
    mpz_get_str(text.data(), 10, value);
    // mpz_sizeinbase may answer one digit too many in base 10, so the real end is the first zero
    // byte. The buffer starts out filled with zeros, so one is there to be found.
    text.resize(text.find('\0'));
    return text;
}

std::size_t Digits(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

// The game's display form built from a GMP number: its decimal text, cut to two decimals.
std::string GmpUnitString(mpz_ptr value) {
    static const std::string suffixes[] = {"", "K", "M", "B", "T"};
    std::string text = ToText(value);
    const std::size_t n = text.size();
    if (n <= 3) {
        return text;
    }
    // The unit is the number of whole groups of three digits behind the lead: 4 digits give 1, 30
    // give 9, 2000 give 666. It stops at 680 because that is the last two-letter suffix, ZZ; from
    // 2044 digits on, the lead grows instead.
    const std::size_t unit = n >= 3 * 681 ? 680 : (n + 2) / 3 - 1;
    // One to three digits stand before the point while the unit is below its cap: 30 - 27 = 3, and
    // 2000 - 1998 = 2.
    const std::size_t lead = n - 3 * unit;
    // Past T the suffix counts in base 26 from AA at unit 5. Unit 9 gives AE, and unit 666 gives
    // 661 = 25 x 26 + 11, which is ZL.
    std::string suffix = unit < 5 ? suffixes[unit]
                                  : std::string{static_cast<char>('A' + (unit - 5) / 26),
                                                static_cast<char>('A' + (unit - 5) % 26)};
    // At least three digits follow the lead here, so the two decimals are there to take.
    return text.substr(0, lead) + "." + text.substr(lead, 2) + suffix;
}

// --- Add ---------------------------------------------------------------------------------

void AddBloomhold(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    for (auto _ : state) {
        benchmark::DoNotOptimize(BigNumberUtil::Add(ops.a, ops.b));
    }
}

void AddGmp(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    // The conversion from text happens before the timed loop. The result is also kept across
    // iterations, so GMP can reuse its storage instead of allocating for each sum.
    Mpz a(ops.a), b(ops.b), r;
    for (auto _ : state) {
        mpz_add(r.get(), a.get(), b.get());
        // The sum lands in memory behind r, not in a returned value, so the compiler is told that
        // memory may be read.
        benchmark::ClobberMemory();
    }
}

void AddGmpText(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    Mpz a, b, r;
    for (auto _ : state) {
        // Parsing sits inside the loop on purpose: with ToText below it, each pass pays for text
        // in and text out, as the game's call does.
        mpz_set_str(a.get(), ops.a.c_str(), 10);
        mpz_set_str(b.get(), ops.b.c_str(), 10);
        mpz_add(r.get(), a.get(), b.get());
        benchmark::DoNotOptimize(ToText(r.get()));
    }
}

// --- Subtract ----------------------------------------------------------------------------

void SubtractBloomhold(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    for (auto _ : state) {
        benchmark::DoNotOptimize(BigNumberUtil::Subtract(ops.a, ops.b));
    }
}

void SubtractGmp(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    Mpz a(ops.a), b(ops.b), r;
    for (auto _ : state) {
        mpz_sub(r.get(), a.get(), b.get());
        benchmark::ClobberMemory();
    }
}

void SubtractGmpText(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    Mpz a, b, r;
    for (auto _ : state) {
        mpz_set_str(a.get(), ops.a.c_str(), 10);
        mpz_set_str(b.get(), ops.b.c_str(), 10);
        mpz_sub(r.get(), a.get(), b.get());
        benchmark::DoNotOptimize(ToText(r.get()));
    }
}

// --- Multiply ----------------------------------------------------------------------------

void MultiplyBloomhold(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    for (auto _ : state) {
        benchmark::DoNotOptimize(BigNumberUtil::Multiply(ops.a, ops.b));
    }
}

void MultiplyGmp(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    Mpz a(ops.a), b(ops.b), r;
    for (auto _ : state) {
        mpz_mul(r.get(), a.get(), b.get());
        benchmark::ClobberMemory();
    }
}

void MultiplyGmpText(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    Mpz a, b, r;
    for (auto _ : state) {
        mpz_set_str(a.get(), ops.a.c_str(), 10);
        mpz_set_str(b.get(), ops.b.c_str(), 10);
        mpz_mul(r.get(), a.get(), b.get());
        benchmark::DoNotOptimize(ToText(r.get()));
    }
}

// --- Multiply by a float: a x trunc(f x 10000) / 10000 ------------------------------------

void MultiplyFloatBloomhold(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    for (auto _ : state) {
        benchmark::DoNotOptimize(BigNumberUtil::Multiply(ops.a, kFactor));
    }
}

void MultiplyFloatGmp(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    Mpz a(ops.a), r;
    // Converted once outside the loop, so the timing covers only the integer multiplication and
    // division.
    const auto scaled = static_cast<unsigned long>(kFactor * 10000.0f);
    for (auto _ : state) {
        mpz_mul_ui(r.get(), a.get(), scaled);
        // Truncates towards zero, and GMP allows r to be both source and target. For a = 1000 the
        // product 12345000 becomes 1234.
        mpz_tdiv_q_ui(r.get(), r.get(), 10000);
        benchmark::ClobberMemory();
    }
}

void MultiplyFloatGmpText(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    Mpz a, r;
    const auto scaled = static_cast<unsigned long>(kFactor * 10000.0f);
    for (auto _ : state) {
        mpz_set_str(a.get(), ops.a.c_str(), 10);
        mpz_mul_ui(r.get(), a.get(), scaled);
        mpz_tdiv_q_ui(r.get(), r.get(), 10000);
        benchmark::DoNotOptimize(ToText(r.get()));
    }
}

// --- Divide ------------------------------------------------------------------------------

void DivideBloomhold(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    for (auto _ : state) {
        benchmark::DoNotOptimize(BigNumberUtil::Divide(ops.a, ops.divisor, "1"));
    }
}

void DivideGmp(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    Mpz a(ops.a), b(ops.divisor), r;
    for (auto _ : state) {
        // Truncating division; 30 digits by 15 leave a quotient of 15 or 16 digits.
        mpz_tdiv_q(r.get(), a.get(), b.get());
        benchmark::ClobberMemory();
    }
}

void DivideGmpText(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    Mpz a, b, r;
    for (auto _ : state) {
        mpz_set_str(a.get(), ops.a.c_str(), 10);
        mpz_set_str(b.get(), ops.divisor.c_str(), 10);
        mpz_tdiv_q(r.get(), a.get(), b.get());
        benchmark::DoNotOptimize(ToText(r.get()));
    }
}

// --- Compare (operands equal but for the last digit) -------------------------------------

void CompareBloomhold(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    for (auto _ : state) {
        benchmark::DoNotOptimize(BigNumberUtil::LessThan(ops.a, ops.near));
    }
}

void CompareGmp(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    Mpz a(ops.a), b(ops.near);
    for (auto _ : state) {
        // mpz_cmp gives only a sign, so testing for below zero asks the same question as LessThan.
        benchmark::DoNotOptimize(mpz_cmp(a.get(), b.get()) < 0);
    }
}

void CompareGmpText(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    Mpz a, b;
    for (auto _ : state) {
        mpz_set_str(a.get(), ops.a.c_str(), 10);
        mpz_set_str(b.get(), ops.near.c_str(), 10);
        benchmark::DoNotOptimize(mpz_cmp(a.get(), b.get()) < 0);
    }
}

// --- Display form ------------------------------------------------------------------------

void ToUnitStringBloomhold(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    for (auto _ : state) {
        benchmark::DoNotOptimize(BigNumberUtil::ToUnitString(ops.a));
    }
}

void ToUnitStringGmp(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    Mpz a(ops.a);
    for (auto _ : state) {
        // Unlike the other Gmp variants this one does produce text, since the display form is cut
        // from the decimal digits; the conversion to decimal is part of its time.
        benchmark::DoNotOptimize(GmpUnitString(a.get()));
    }
}

void ToUnitStringGmpText(benchmark::State& state) {
    const Operands& ops = OperandsOf(Digits(state));
    Mpz a;
    for (auto _ : state) {
        mpz_set_str(a.get(), ops.a.c_str(), 10);
        benchmark::DoNotOptimize(GmpUnitString(a.get()));
    }
}

using BenchFn = void (*)(benchmark::State&);

// Registers the three variants of one operation under matching names, each at the three sizes. The
// library appends the argument, so Add with Gmp at 30 is listed as BM_Add/Gmp/30.
void RegisterTrio(const std::string& op, BenchFn bloomhold, BenchFn gmp, BenchFn gmpText) {
    for (const auto& [variant, fn] : {std::pair{"Bloomhold", bloomhold}, std::pair{"Gmp", gmp},
                                      std::pair{"GmpText", gmpText}}) {
        benchmark::RegisterBenchmark(("BM_" + op + "/" + variant).c_str(), fn)->Arg(30)->Arg(300)->Arg(2000);
    }
}

// Initialising this constant runs the registrations before main, so the benchmarks are listed when
// the library looks for them. Its value is not read, hence maybe_unused. No operands are built at
// this point; that waits until a benchmark runs. A new operation needs its own line here to be
// measured.
[[maybe_unused]] const bool kRegistered = [] {
    RegisterTrio("Add", AddBloomhold, AddGmp, AddGmpText);
    RegisterTrio("Subtract", SubtractBloomhold, SubtractGmp, SubtractGmpText);
    RegisterTrio("Multiply", MultiplyBloomhold, MultiplyGmp, MultiplyGmpText);
    RegisterTrio("MultiplyFloat", MultiplyFloatBloomhold, MultiplyFloatGmp, MultiplyFloatGmpText);
    RegisterTrio("Divide", DivideBloomhold, DivideGmp, DivideGmpText);
    RegisterTrio("Compare", CompareBloomhold, CompareGmp, CompareGmpText);
    RegisterTrio("ToUnitString", ToUnitStringBloomhold, ToUnitStringGmp, ToUnitStringGmpText);
    return true;
}();

}  // namespace
