#pragma once
// The engine's random source: xoshiro256** seeded through splitmix64, with our own range
// mappings (no standard distributions), so a seed gives the same sequence on every platform.
// Random::Global() is the process-wide generator the game draws from; seeding it (--seed N)
// makes a whole run repeatable.

#include <array>
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    // The seed last given to Seed (to report it, so a run can be replayed).
    std::uint64_t SeedValue() const { return seed_; }

    // The next raw 64 bits.
    std::uint64_t Next();

    // Uniform in [0, 1], both ends possible.
    float Value();

    // Uniform int in [minInclusive, maxExclusive): the maximum is never returned.
    // An empty or inverted range (max <= min) returns minInclusive.
    int Range(int minInclusive, int maxExclusive);
    // Uniform int in [a, b] with both ends possible; the ends may come in either order.
    int RangeInclusive(int a, int b);
    // Uniform float between a and b, both ends possible, in either order.
    float Range(float a, float b);

    // The process-wide generator; seeded from the system's entropy until someone calls Seed.
    static Random& Global();

private:
    // Uniform in [0, span), without modulo bias.
    std::uint64_t Below(std::uint64_t span);

    std::array<std::uint64_t, 4> state_{};
    std::uint64_t seed_ = 0;
};

}  // namespace engine
