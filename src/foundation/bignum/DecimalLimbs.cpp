#include "foundation/bignum/DecimalLimbs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <charconv>
#include <cstring>
#include <utility>

namespace bloomhold::bignum {
namespace {

// Operands shorter than this many limbs are multiplied schoolbook.
constexpr std::size_t kKaratsubaThreshold = 40;

// A 64-bit accumulator holds 16 limb products (each below 10^18) plus a normalised limb and
// its carry without overflowing, so the schoolbook loop reduces only every 16 rows.
constexpr std::size_t kRowsPerReduction = 16;

Limb ParseChunk(const char* p, std::size_t count) {
    Limb value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = value * 10 + static_cast<Limb>(p[i] - '0');
    }
    return value;
}

// Nine digits; eight of them in one go on little-endian machines.
Limb ParseNine(const char* p) {
    if constexpr (std::endian::native == std::endian::little) {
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

constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes the limb as exactly nine digits, zero-padded.
void WriteNine(char* out, Limb value) {
    for (int pos = 7; pos >= 1; pos -= 2) {
        const Limb pair = value % 100;
        value /= 100;
        std::memcpy(out + pos, kDigitPairs.data() + 2 * pair, 2);
    }
    out[0] = static_cast<char>('0' + value);
}

std::size_t SignificantLength(const Limb* limbs, std::size_t count) {
    while (count > 0 && limbs[count - 1] == 0) {
        --count;
    }
    return count;
}

// dst[0, dn) += src[0, sn); the sum must fit in dn limbs.
void AddInto(Limb* dst, std::size_t dn, const Limb* src, std::size_t sn) {
    assert(sn <= dn);
    Limb carry = 0;
    std::size_t i = 0;
    for (; i < sn; ++i) {
        Limb s = dst[i] + src[i] + carry;
        carry = s >= kLimbBase ? 1 : 0;
        dst[i] = s - carry * kLimbBase;
    }
    for (; carry != 0 && i < dn; ++i) {
        Limb s = dst[i] + 1;
        carry = s >= kLimbBase ? 1 : 0;
        dst[i] = s - carry * kLimbBase;
    }
    assert(carry == 0);
}

// dst[0, dn) -= src[0, sn); dst must be at least src.
void SubtractInto(Limb* dst, std::size_t dn, const Limb* src, std::size_t sn) {
    sn = SignificantLength(src, sn);
    assert(sn <= dn);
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
    assert(borrow == 0);
}

// Carries every accumulator from `from` upwards down to a value below the limb base.
void Reduce(std::uint64_t* acc, std::size_t from, std::size_t count) {
    std::uint64_t carry = 0;
    for (std::size_t k = from; k < count; ++k) {
        const std::uint64_t v = acc[k] + carry;
        carry = v / kLimbBase;
        acc[k] = v % kLimbBase;
    }
    assert(carry == 0);
}

// out[0, n + m) = a x b, with m <= n.
void MultiplySchoolbook(const Limb* a, std::size_t n, const Limb* b, std::size_t m, Limb* out) {
    std::vector<std::uint64_t> acc(n + m, 0);
    for (std::size_t row = 0; row < m; ++row) {
        const std::uint64_t digit = b[row];
        std::uint64_t* column = acc.data() + row;
        for (std::size_t j = 0; j < n; ++j) {
            column[j] += digit * a[j];
        }
        if ((row + 1) % kRowsPerReduction == 0) {
            Reduce(acc.data(), row + 1 - kRowsPerReduction, n + m);
        }
    }
    Reduce(acc.data(), 0, n + m);
    for (std::size_t k = 0; k < n + m; ++k) {
        out[k] = static_cast<Limb>(acc[k]);
    }
}

// out[0, n + m) = a x b, any sizes.
void MultiplyInto(const Limb* a, std::size_t n, const Limb* b, std::size_t m, Limb* out) {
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
    if (n >= 2 * m) {
        // Lopsided: multiply b by m-limb slices of a and add each in at its place.
        std::fill(out, out + n + m, Limb{0});
        std::vector<Limb> part(2 * m);
        for (std::size_t offset = 0; offset < n; offset += m) {
            const std::size_t len = std::min(m, n - offset);
            MultiplyInto(a + offset, len, b, m, part.data());
            AddInto(out + offset, n + m - offset, part.data(), SignificantLength(part.data(), len + m));
        }
        return;
    }
    // Karatsuba: with a = a1 B^h + a0 and b = b1 B^h + b0,
    // a b = z2 B^2h + ((a0 + a1)(b0 + b1) - z0 - z2) B^h + z0.
    const std::size_t h = n / 2;
    const Limb* a0 = a;
    const Limb* a1 = a + h;
    const Limb* b0 = b;
    const Limb* b1 = b + h;
    const std::size_t n1 = n - h;
    const std::size_t m1 = m - h;

    MultiplyInto(a0, h, b0, h, out);                // z0 in out[0, 2h)
    MultiplyInto(a1, n1, b1, m1, out + 2 * h);      // z2 in out[2h, n + m)

    std::vector<Limb> sumA(n1 + 1, 0);
    std::copy(a1, a1 + n1, sumA.begin());
    AddInto(sumA.data(), sumA.size(), a0, h);
    const std::size_t sbLen = std::max(h, m1) + 1;
    std::vector<Limb> sumB(sbLen, 0);
    std::copy(b0, b0 + h, sumB.begin());
    AddInto(sumB.data(), sumB.size(), b1, m1);

    const std::size_t saLen = SignificantLength(sumA.data(), sumA.size());
    const std::size_t sbSig = SignificantLength(sumB.data(), sumB.size());
    std::vector<Limb> middle(saLen + sbSig, 0);
    MultiplyInto(sumA.data(), saLen, sumB.data(), sbSig, middle.data());
    SubtractInto(middle.data(), middle.size(), out, 2 * h);
    SubtractInto(middle.data(), middle.size(), out + 2 * h, n1 + m1);
    AddInto(out + h, n + m - h, middle.data(), SignificantLength(middle.data(), middle.size()));
}

}  // namespace

std::vector<Limb> ToLimbs(std::string_view digits) {
    const std::size_t size = digits.size();
    std::vector<Limb> limbs((size + kLimbDigits - 1) / kLimbDigits);
    std::size_t end = size;
    for (Limb& limb : limbs) {
        if (end >= kLimbDigits) {
            limb = ParseNine(digits.data() + end - kLimbDigits);
            end -= kLimbDigits;
        } else {
            limb = ParseChunk(digits.data(), end);
            end = 0;
        }
    }
    limbs.resize(SignificantLength(limbs.data(), limbs.size()));
    return limbs;
}

std::vector<Limb> ToLimbs(std::uint64_t value) {
    std::vector<Limb> limbs;
    while (value != 0) {
        limbs.push_back(static_cast<Limb>(value % kLimbBase));
        value /= kLimbBase;
    }
    return limbs;
}

std::string ToDigitText(std::span<const Limb> limbs) {
    const std::size_t count = SignificantLength(limbs.data(), limbs.size());
    if (count == 0) {
        return "0";
    }
    char top[16];
    const auto [topEnd, ec] = std::to_chars(top, top + sizeof top, limbs[count - 1]);
    (void)ec;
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

std::vector<Limb> MultiplyLimbs(std::span<const Limb> a, std::span<const Limb> b) {
    const std::size_t n = SignificantLength(a.data(), a.size());
    const std::size_t m = SignificantLength(b.data(), b.size());
    if (n == 0 || m == 0) {
        return {};
    }
    std::vector<Limb> product(n + m);
    MultiplyInto(a.data(), n, b.data(), m, product.data());
    product.resize(SignificantLength(product.data(), product.size()));
    return product;
}

}  // namespace bloomhold::bignum
