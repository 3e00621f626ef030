#include "foundation/bignum/DigitText.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bloomhold::bignum {
namespace {

// Eight digits at a time live in a 64-bit word with the least significant digit in the lowest
// byte, so that a plain 64-bit addition or subtraction ripples decimal carries the right way.
constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
constexpr std::uint64_t kAsciiZeros = 0x30 * kOnes;
constexpr std::uint64_t kCarryBias = 0xF6 * kOnes;  // 256 - 10 per byte

std::uint64_t ToHostOrder(std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::little) {
        return __builtin_bswap64(word);
    } else {
        return word;
    }
}

// The eight characters at p as digit values, the last character in the lowest byte.
std::uint64_t LoadDigits(const char* p) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return ToHostOrder(word) - kAsciiZeros;
}

void StoreDigits(char* p, std::uint64_t digits) {
    const std::uint64_t word = ToHostOrder(digits + kAsciiZeros);
    std::memcpy(p, &word, sizeof word);
}

// The first `count` (< 8) characters at p as digit values, zeros above them.
std::uint64_t LoadHead(const char* p, std::size_t count) {
    char window[8] = {'0', '0', '0', '0', '0', '0', '0', '0'};
    std::memcpy(window + 8 - count, p, count);
    return LoadDigits(window);
}

// Writes the lowest `count` (< 8) digits of the word as the characters at p.
void StoreHead(char* p, std::size_t count, std::uint64_t digits) {
    char window[8];
    StoreDigits(window, digits);
    std::memcpy(p, window + 8 - count, count);
}

// A byte that ended at 246..255 after the biased step did not carry (or did borrow);
// taking 246 away from exactly those bytes turns every byte back into a digit 0..9.
std::uint64_t RemoveBias(std::uint64_t word) {
    const std::uint64_t uncorrected = (word >> 7) & kOnes;
    return word - uncorrected * 0xF6;
}

bool HasNonDigit(std::uint64_t word) {
    const std::uint64_t atLeastColon = word + (0x80 - 0x3A) * kOnes;  // high bit: byte >= ':'
    const std::uint64_t atLeastZero = word + (0x80 - 0x30) * kOnes;   // high bit: byte >= '0'
    return ((word | atLeastColon | ~atLeastZero) & kHighBits) != 0;
}

bool IsDigit(char c) {
    return static_cast<unsigned char>(c - '0') <= 9;
}

std::string Describe(char c) {
    const auto code = static_cast<unsigned char>(c);
    char buffer[16];
    if (code >= 0x20 && code < 0x7F) {
        std::snprintf(buffer, sizeof buffer, "'%c'", c);
    } else {
        std::snprintf(buffer, sizeof buffer, "byte 0x%02X", code);
    }
    return buffer;
}

[[noreturn]] void ThrowNonDigit(std::string_view text, std::size_t position, std::string_view operation,
                                std::string_view argument) {
    std::string message = "BigNumberUtil::";
    message.append(operation).append(": argument ").append(argument).append(" is not a digit text (");
    message.append(Describe(text[position])).append(" at position ").append(std::to_string(position));
    message.append(" of ").append(std::to_string(text.size())).append(" characters)");
    throw std::invalid_argument(message);
}

}  // namespace

void RequireDigits(std::string_view text, std::string_view operation, std::string_view argument) {
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen characters per compare: c - '0' as an unsigned byte must not exceed 9.
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i nine = _mm_set1_epi8(9);
    const auto allDigits = [&](__m128i offsets) {
        return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(offsets, nine), nine)) == 0xFFFF;
    };
    const auto offsetsAt = [&](std::size_t at) {
        return _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at)), zero);
    };
    for (; i + 64 <= size; i += 64) {
        const __m128i high = _mm_max_epu8(_mm_max_epu8(offsetsAt(i), offsetsAt(i + 16)),
                                          _mm_max_epu8(offsetsAt(i + 32), offsetsAt(i + 48)));
        if (!allDigits(high)) {
            break;  // the scalar loop below finds the exact position
        }
    }
    for (; i + 16 <= size && allDigits(offsetsAt(i)); i += 16) {
    }
#endif
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + i, sizeof word);
        if (HasNonDigit(word)) {
            break;
        }
    }
    for (; i < size; ++i) {
        if (!IsDigit(data[i])) {
            ThrowNonDigit(text, i, operation, argument);
        }
    }
}

int CompareDigitTexts(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

void TrimLeadingZeros(std::string& text) {
    if (text.empty()) {
        text.push_back('0');
        return;
    }
    std::size_t zeros = 0;
    while (zeros + 1 < text.size() && text[zeros] == '0') {
        ++zeros;
    }
    if (zeros > 0) {
        text.erase(0, zeros);
    }
}

std::string AddDigitTexts(std::string_view a, std::string_view b) {
    if (a.size() < b.size()) {
        std::swap(a, b);
    }
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    std::string out;
    out.reserve(n + 1);  // a carry out of the top is put in front without reallocating
    out.resize(n);
    std::uint64_t carry = 0;
    std::size_t done = 0;  // digits finished, counted from the right
    for (; done + 8 <= m; done += 8) {
        const std::uint64_t sum =
            LoadDigits(a.data() + n - done - 8) + LoadDigits(b.data() + m - done - 8) + kCarryBias + carry;
        carry = (sum >> 63) ^ 1;  // the top byte kept its bias: no carry out of it
        StoreDigits(out.data() + n - done - 8, RemoveBias(sum));
    }
    if (done < m) {
        // The last few digits of b, beside eight digits of a or all that is left of a.
        const std::uint64_t y = LoadHead(b.data(), m - done);
        if (n - done >= 8) {
            const std::uint64_t sum = LoadDigits(a.data() + n - done - 8) + y + kCarryBias + carry;
            carry = (sum >> 63) ^ 1;
            StoreDigits(out.data() + n - done - 8, RemoveBias(sum));
            done += 8;
        } else {
            const std::size_t width = n - done;
            const std::uint64_t sum = RemoveBias(LoadHead(a.data(), width) + y + kCarryBias + carry);
            carry = (sum >> (8 * width)) & 0xFF;  // the byte above the window holds the carry digit
            StoreHead(out.data(), width, sum);
            done = n;
        }
    }
    // Past the shorter operand only the carry moves: it turns trailing nines into zeros.
    for (; done < n && carry != 0; ++done) {
        const char digit = a[n - done - 1];
        if (digit == '9') {
            out[n - done - 1] = '0';
        } else {
            out[n - done - 1] = static_cast<char>(digit + 1);
            carry = 0;
        }
    }
    if (done < n) {
        std::memcpy(out.data(), a.data(), n - done);
    }
    if (carry != 0) {
        out.insert(out.begin(), '1');
    }
    TrimLeadingZeros(out);
    return out;
}

std::string SubtractDigitTexts(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    if (n < m) {
        return "0";
    }
    std::string out(n, '0');
    std::uint64_t borrow = 0;
    std::size_t done = 0;
    for (; done + 8 <= m; done += 8) {
        const std::uint64_t diff =
            LoadDigits(a.data() + n - done - 8) - LoadDigits(b.data() + m - done - 8) - borrow;
        borrow = diff >> 63;  // the top byte wrapped: it borrowed
        StoreDigits(out.data() + n - done - 8, RemoveBias(diff));
    }
    if (done < m) {
        // The bytes above a short window are 0 - 0, so a borrow out of it still reaches the top.
        const std::uint64_t y = LoadHead(b.data(), m - done);
        if (n - done >= 8) {
            const std::uint64_t diff = LoadDigits(a.data() + n - done - 8) - y - borrow;
            borrow = diff >> 63;
            StoreDigits(out.data() + n - done - 8, RemoveBias(diff));
            done += 8;
        } else {
            const std::size_t width = n - done;
            const std::uint64_t diff = LoadHead(a.data(), width) - y - borrow;
            borrow = diff >> 63;
            StoreHead(out.data(), width, RemoveBias(diff));
            done = n;
        }
    }
    // Past the subtrahend only the borrow moves: it turns trailing zeros into nines.
    for (; done < n && borrow != 0; ++done) {
        const char digit = a[n - done - 1];
        if (digit == '0') {
            out[n - done - 1] = '9';
        } else {
            out[n - done - 1] = static_cast<char>(digit - 1);
            borrow = 0;
        }
    }
    if (borrow != 0) {
        return "0";  // a's value was below b's after all (leading zeros in a)
    }
    if (done < n) {
        std::memcpy(out.data(), a.data(), n - done);
    }
    TrimLeadingZeros(out);
    return out;
}

}  // namespace bloomhold::bignum
