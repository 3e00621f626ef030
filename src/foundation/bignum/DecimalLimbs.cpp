#include "foundation/bignum/DecimalLimbs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bloomhold::bignum {
namespace {

using Limb = std::uint32_t;
constexpr std::size_t kLimbDigits = 9;

// Operands shorter than this many limbs are multiplied schoolbook.
constexpr std::size_t kKaratsubaThreshold = 64;

// A 64-bit accumulator holds 16 limb products (each below 10^18) on top of a value below 2^35
// without overflowing, so the schoolbook loop spreads its carries only every 16 rows.
constexpr std::size_t kRowsPerReduction = 16;

constexpr bool kLittleEndian = std::endian::native == std::endian::little;

Limb ParseChunk(const char* p, std::size_t count) {
    Limb value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = value * 10 + static_cast<Limb>(p[i] - '0');
    }
    return value;
}

// Nine digits; eight of them in one go on little-endian machines.
Limb ParseNine(const char* p) {
    if constexpr (kLittleEndian) {
        std::uint64_t v = 0;
        std::memcpy(&v, p + 1, sizeof v);
        v -= 0x3030303030303030ULL;
        v = v * 10 + (v >> 8);  // pairs of digits
        v = (((v & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
             (((v >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >> 32;
        return static_cast<Limb>(p[0] - '0') * 100'000'000U + static_cast<Limb>(v);
    } else {
        return ParseChunk(p, kLimbDigits);
    }
}

// The eight digits of x < 10^8 as characters, first digit in the lowest byte: the value is
// split into halves of four, quarters of two and single digits by multiply-and-shift steps.
std::uint64_t EightDigitChars(std::uint64_t x) {
    std::uint64_t v = (x / 10000) | ((x % 10000) << 32);
    const std::uint64_t hundreds = ((v * 10486) >> 20) & 0x0000007F0000007FULL;
    v = hundreds | ((v - 100 * hundreds) << 16);
    const std::uint64_t tens = ((v * 103) >> 10) & 0x000F000F000F000FULL;
    v = tens | ((v - 10 * tens) << 8);
    return v + 0x3030303030303030ULL;
}

// Writes the limb as exactly nine digits, zero-padded.
void WriteNine(char* out, Limb value) {
    if constexpr (kLittleEndian) {
        out[0] = static_cast<char>('0' + value / 100'000'000U);
        const std::uint64_t chars = EightDigitChars(value % 100'000'000U);
        std::memcpy(out + 1, &chars, sizeof chars);
    } else {
        for (std::size_t pos = kLimbDigits; pos-- > 0;) {
            out[pos] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
    }
}

std::size_t SignificantLength(const Limb* limbs, std::size_t count) {
    while (count > 0 && limbs[count - 1] == 0) {
        --count;
    }
    return count;
}

// Digits to limbs at out (ceil(size / 9) of them); returns the count without high zero limbs.
std::size_t ToLimbs(std::string_view digits, Limb* out) {
    const std::size_t count = (digits.size() + kLimbDigits - 1) / kLimbDigits;
    std::size_t end = digits.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (end >= kLimbDigits) {
            out[k] = ParseNine(digits.data() + end - kLimbDigits);
            end -= kLimbDigits;
        } else {
            out[k] = ParseChunk(digits.data(), end);
            end = 0;
        }
    }
    return SignificantLength(out, count);
}

std::string ToDigitText(const Limb* limbs, std::size_t count) {
    count = SignificantLength(limbs, count);
    if (count == 0) {
        return "0";
    }
    char top[16];
    const char* topEnd = std::to_chars(top, top + sizeof top, limbs[count - 1]).ptr;
    const auto topLen = static_cast<std::size_t>(topEnd - top);
    std::string text(topLen + (count - 1) * kLimbDigits, '0');
    std::memcpy(text.data(), top, topLen);
    char* out = text.data() + topLen;
    for (std::size_t k = count - 1; k-- > 0;) {
        WriteNine(out, limbs[k]);
        out += kLimbDigits;
    }
    return text;
}

[[noreturn]] void ThrowInternal(const char* what) {
    throw std::logic_error(std::string("BigNumberUtil: internal multiply error: ") + what);
}

// dst[0, dn) += src[0, sn); the sum must fit in dn limbs.
void AddInto(Limb* dst, std::size_t dn, const Limb* src, std::size_t sn) {
    if (sn > dn) {
        ThrowInternal("addend longer than its destination");
    }
    Limb carry = 0;
    std::size_t i = 0;
    for (; i < sn; ++i) {
        const Limb s = dst[i] + src[i] + carry;
        carry = s >= kLimbBase ? 1 : 0;
        dst[i] = s - carry * kLimbBase;
    }
    for (; carry != 0 && i < dn; ++i) {
        const Limb s = dst[i] + 1;
        carry = s >= kLimbBase ? 1 : 0;
        dst[i] = s - carry * kLimbBase;
    }
    if (carry != 0) {
        ThrowInternal("sum overflows its destination");
    }
}

// dst[0, dn) -= src[0, sn); dst must be at least src.
void SubtractInto(Limb* dst, std::size_t dn, const Limb* src, std::size_t sn) {
    sn = SignificantLength(src, sn);
    if (sn > dn) {
        ThrowInternal("subtrahend longer than its minuend");
    }
    Limb borrow = 0;
    std::size_t i = 0;
    for (; i < sn; ++i) {
        const Limb take = src[i] + borrow;
        borrow = dst[i] < take ? 1 : 0;
        dst[i] = dst[i] + borrow * kLimbBase - take;
    }
    for (; borrow != 0 && i < dn; ++i) {
        borrow = dst[i] == 0 ? 1 : 0;
        dst[i] = borrow != 0 ? kLimbBase - 1 : dst[i] - 1;
    }
    if (borrow != 0) {
        ThrowInternal("difference below zero");
    }
}

// Stack-ordered scratch limbs for the Karatsuba temporaries, sized once per product.
class LimbArena {
public:
    explicit LimbArena(std::size_t capacity) : limbs_(capacity) {}

    Limb* Take(std::size_t count) {
        if (top_ + count > limbs_.size()) {
            ThrowInternal("scratch space exhausted");
        }
        Limb* taken = limbs_.data() + top_;
        top_ += count;
        std::fill(taken, taken + count, Limb{0});
        return taken;
    }
    std::size_t Mark() const { return top_; }
    void Release(std::size_t mark) { top_ = mark; }

private:
    std::vector<Limb> limbs_;
    std::size_t top_ = 0;
};

// Brings acc[from, to) below 2^35 again without a carry chain: each accumulator keeps its
// remainder and takes the quotient of the one below it (the quotient of acc[to - 1] moves into
// acc[to] when that exists; the top of a product never carries out). The divisions of
// neighbouring accumulators do not wait on each other.
void SpreadCarries(std::uint64_t* acc, std::size_t from, std::size_t to, std::size_t total) {
    std::uint64_t below = 0;
    for (std::size_t k = from; k < to; ++k) {
        const std::uint64_t quotient = acc[k] / kLimbBase;
        acc[k] = acc[k] - quotient * kLimbBase + below;
        below = quotient;
    }
    if (to < total) {
        acc[to] += below;
    }
}

// acc[0, total) to limbs: two spreading passes leave every accumulator below 10^9 + 20, so the
// closing carry chain only ever carries one.
void Normalise(std::uint64_t* acc, std::size_t total, Limb* out) {
    SpreadCarries(acc, 0, total, total);
    SpreadCarries(acc, 0, total, total);
    std::uint64_t carry = 0;
    for (std::size_t k = 0; k < total; ++k) {
        std::uint64_t v = acc[k] + carry;
        carry = v >= kLimbBase ? 1 : 0;
        v -= carry * kLimbBase;
        out[k] = static_cast<Limb>(v);
    }
    if (carry != 0) {
        ThrowInternal("product overflows its limbs");
    }
}

// column[0, n) += digit x wide[0, n), two products per step where SSE2 is there.
void MultiplyAddRow(std::uint64_t* column, const std::uint64_t* wide, std::size_t n, std::uint64_t digit) {
    std::size_t j = 0;
#if defined(__SSE2__)
    const __m128i d = _mm_set1_epi64x(static_cast<long long>(digit));
    for (; j + 2 <= n; j += 2) {
        auto* c = reinterpret_cast<__m128i*>(column + j);
        const __m128i p = _mm_mul_epu32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(wide + j)), d);
        _mm_storeu_si128(c, _mm_add_epi64(_mm_loadu_si128(c), p));
    }
#endif
    for (; j < n; ++j) {
        column[j] += digit * wide[j];
    }
}

// Four rows at once, so each accumulator is loaded and stored once per four products:
// column[t] += d0 w[t] + d1 w[t - 1] + d2 w[t - 2] + d3 w[t - 3] for t in [0, n + 3), where
// padded holds three zeros, w[0, n), three zeros.
void MultiplyAddFourRows(std::uint64_t* column, const std::uint64_t* padded, std::size_t n, const Limb* d) {
    const std::size_t count = n + 3;
    std::size_t t = 0;
#if defined(__SSE2__)
    const __m128i d0 = _mm_set1_epi64x(static_cast<long long>(d[0]));
    const __m128i d1 = _mm_set1_epi64x(static_cast<long long>(d[1]));
    const __m128i d2 = _mm_set1_epi64x(static_cast<long long>(d[2]));
    const __m128i d3 = _mm_set1_epi64x(static_cast<long long>(d[3]));
    const auto at = [padded](std::size_t i) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(padded + i));
    };
    for (; t + 2 <= count; t += 2) {
        const __m128i sum = _mm_add_epi64(_mm_add_epi64(_mm_mul_epu32(at(t + 3), d0), _mm_mul_epu32(at(t + 2), d1)),
                                          _mm_add_epi64(_mm_mul_epu32(at(t + 1), d2), _mm_mul_epu32(at(t), d3)));
        auto* c = reinterpret_cast<__m128i*>(column + t);
        _mm_storeu_si128(c, _mm_add_epi64(_mm_loadu_si128(c), sum));
    }
#endif
    for (; t < count; ++t) {
        column[t] += d[0] * padded[t + 3] + d[1] * padded[t + 2] + d[2] * padded[t + 1] + std::uint64_t{d[3]} * padded[t];
    }
}

// out[0, n + m) = a x b, with m <= n.
void MultiplySchoolbook(const Limb* a, std::size_t n, const Limb* b, std::size_t m, Limb* out) {
    static_assert(kRowsPerReduction % 4 == 0);
    thread_local std::vector<std::uint64_t> scratch;
    if (scratch.size() < 2 * n + m + 6) {
        scratch.resize(2 * n + m + 6);
    }
    std::uint64_t* padded = scratch.data();  // three zeros, a widened to 64 bits per limb, three zeros
    std::uint64_t* acc = padded + n + 6;
    std::fill(padded, padded + 3, std::uint64_t{0});
    std::copy(a, a + n, padded + 3);
    std::fill(padded + n + 3, padded + n + 6, std::uint64_t{0});
    std::fill(acc, acc + n + m, std::uint64_t{0});
    std::size_t row = 0;
    for (; row + 4 <= m; row += 4) {
        MultiplyAddFourRows(acc + row, padded, n, b + row);
        if ((row + 4) % kRowsPerReduction == 0) {
            // Only the columns these rows touched have grown.
            SpreadCarries(acc, row + 4 - kRowsPerReduction, row + 4 + n, n + m);
        }
    }
    for (; row < m; ++row) {
        MultiplyAddRow(acc + row, padded + 3, n, b[row]);
    }
    Normalise(acc, n + m, out);
}

// out[0, n + m) = a x b, any sizes.
void MultiplyInto(const Limb* a, std::size_t n, const Limb* b, std::size_t m, Limb* out, LimbArena& arena) {
    if (n < m) {
        std::swap(a, b);
        std::swap(n, m);
    }
    if (m == 0) {
        std::fill(out, out + n, Limb{0});
        return;
    }
    if (m < kKaratsubaThreshold) {
        MultiplySchoolbook(a, n, b, m, out);
        return;
    }
    const std::size_t mark = arena.Mark();
    if (n >= 2 * m) {
        // Lopsided: multiply b by m-limb slices of a and add each in at its place.
        std::fill(out, out + n + m, Limb{0});
        Limb* part = arena.Take(2 * m);
        for (std::size_t offset = 0; offset < n; offset += m) {
            const std::size_t len = std::min(m, n - offset);
            MultiplyInto(a + offset, len, b, m, part, arena);
            AddInto(out + offset, n + m - offset, part, SignificantLength(part, len + m));
        }
        arena.Release(mark);
        return;
    }
    // Karatsuba: with a = a1 B^h + a0 and b = b1 B^h + b0,
    // a b = z2 B^2h + ((a0 + a1)(b0 + b1) - z0 - z2) B^h + z0.
    const std::size_t h = n / 2;
    const std::size_t n1 = n - h;
    const std::size_t m1 = m - h;
    MultiplyInto(a, h, b, h, out, arena);                 // z0 in out[0, 2h)
    MultiplyInto(a + h, n1, b + h, m1, out + 2 * h, arena);  // z2 in out[2h, n + m)

    const std::size_t saLen = n1 + 1;
    Limb* sumA = arena.Take(saLen);
    std::copy(a + h, a + n, sumA);
    AddInto(sumA, saLen, a, h);
    const std::size_t sbLen = std::max(h, m1) + 1;
    Limb* sumB = arena.Take(sbLen);
    std::copy(b, b + h, sumB);
    AddInto(sumB, sbLen, b + h, m1);

    const std::size_t saSig = SignificantLength(sumA, saLen);
    const std::size_t sbSig = SignificantLength(sumB, sbLen);
    const std::size_t midLen = saSig + sbSig;
    Limb* middle = arena.Take(midLen);
    MultiplyInto(sumA, saSig, sumB, sbSig, middle, arena);
    SubtractInto(middle, midLen, out, 2 * h);
    SubtractInto(middle, midLen, out + 2 * h, n1 + m1);
    AddInto(out + h, n + m - h, middle, SignificantLength(middle, midLen));
    arena.Release(mark);
}

}  // namespace

std::string MultiplyDigitTexts(std::string_view a, std::string_view b) {
    const std::size_t maxA = (a.size() + kLimbDigits - 1) / kLimbDigits;
    const std::size_t maxB = (b.size() + kLimbDigits - 1) / kLimbDigits;
    // Both operands and the product in one buffer, on the stack for operands of up to about
    // 570 digits together.
    constexpr std::size_t kStackLimbs = 128;
    const std::size_t need = 2 * (maxA + maxB);
    std::array<Limb, kStackLimbs> onStack;
    std::vector<Limb> onHeap;
    if (need > kStackLimbs) {
        onHeap.resize(need);
    }
    Limb* limbs = need > kStackLimbs ? onHeap.data() : onStack.data();
    Limb* la = limbs;
    Limb* lb = limbs + maxA;
    Limb* product = limbs + maxA + maxB;
    std::size_t n = ToLimbs(a, la);
    std::size_t m = ToLimbs(b, lb);
    if (n == 0 || m == 0) {
        return "0";
    }
    if (n < m) {
        std::swap(la, lb);
        std::swap(n, m);
    }
    if (m < kKaratsubaThreshold) {
        MultiplySchoolbook(la, n, lb, m, product);
    } else {
        LimbArena arena(8 * (n + m) + 256);
        MultiplyInto(la, n, lb, m, product, arena);
    }
    return ToDigitText(product, n + m);
}

std::string MultiplyBySmall(std::string_view a, std::uint32_t factor, std::size_t dropLow) {
    if (factor >= kLimbBase) {
        ThrowInternal("small factor out of range");
    }
    const std::size_t n = a.size();
    const std::size_t chunks = (n + kLimbDigits - 1) / kLimbDigits;
    // Product digit p (counted from the right, p >= dropLow) goes to out[size - 1 - (p - dropLow)];
    // the buffer covers every chunk plus the final carry chunk.
    const std::size_t covered = (chunks + 1) * kLimbDigits;
    if (covered <= dropLow) {
        return {};
    }
    const std::size_t size = covered - dropLow;
    std::string out(size, '0');
    const auto writeChunk = [&](std::size_t chunk, Limb value) {
        const std::size_t low = chunk * kLimbDigits;  // position of the chunk's last digit
        if (low + kLimbDigits <= dropLow) {
            return;
        }
        char digits[kLimbDigits];
        WriteNine(digits, value);
        const std::size_t skip = dropLow > low ? dropLow - low : 0;  // dropped digits at its end
        const std::size_t keep = kLimbDigits - skip;
        std::memcpy(out.data() + size - (low + kLimbDigits - dropLow), digits, keep);
    };
    std::uint64_t carry = 0;
    std::size_t end = n;
    for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
        Limb digits = 0;
        if (end >= kLimbDigits) {
            digits = ParseNine(a.data() + end - kLimbDigits);
            end -= kLimbDigits;
        } else {
            digits = ParseChunk(a.data(), end);
            end = 0;
        }
        const std::uint64_t v = std::uint64_t{digits} * factor + carry;
        carry = v / kLimbBase;
        writeChunk(chunk, static_cast<Limb>(v % kLimbBase));
    }
    writeChunk(chunks, static_cast<Limb>(carry));
    const std::size_t first = out.find_first_not_of('0');
    if (first == std::string::npos) {
        return {};
    }
    out.erase(0, first);
    return out;
}

}  // namespace bloomhold::bignum
