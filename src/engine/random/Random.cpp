#include "engine/random/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    // splitmix64 never yields four zero words in a row, so the state is never all zero.
    for (auto& word : state_) word = SplitMix64(x);
}

std::uint64_t Random::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable, exactly.
    return static_cast<float>(Next() >> 40) / 16777215.0f;
}

std::uint64_t Random::Below(std::uint64_t span) {
    // Reject the low values that would make some residues more likely than others.
    const std::uint64_t threshold = (0 - span) % span;
    std::uint64_t r = Next();
    while (r < threshold) r = Next();
    return r % span;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
}

int Random::RangeInclusive(int a, int b) {
    if (b < a) std::swap(a, b);
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
    return static_cast<int>(a + static_cast<std::int64_t>(Below(span)));
}

float Random::Range(float a, float b) {
    const double v = Value();
    // Interpolating from both ends reaches each end exactly and never overflows.
    const double mixed = static_cast<double>(a) * (1.0 - v) + static_cast<double>(b) * v;
    const float lo = std::min(a, b);
    const float hi = std::max(a, b);
    return std::clamp(static_cast<float>(mixed), lo, hi);
}

Random& Random::Global() {
    static Random global(EntropySeed());
    return global;
}

}  // namespace engine
