#pragma once
// Small shared operations: list shuffling, time texts and text splitting.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/random/Random.h"

namespace bloomhold {

class CommonUtil {
public:
    CommonUtil() = delete;

    // Fisher-Yates in place: with n the length, while n > 1 pick k uniformly in 0..n-1,
    // lower n by one and swap the items at k and n. With a seed the draws come from a
    // generator seeded with it (repeatable); without, from the engine's global source.
    template <typename T>
    static void Shuffle(std::vector<T>& list, std::optional<std::int32_t> seed = std::nullopt) {
        if (seed) {
            engine::Random seeded(static_cast<std::uint64_t>(static_cast<std::int64_t>(*seed)));
            ShuffleWith(list, seeded);
        } else {
            ShuffleWith(list, engine::Random::Global());
        }
    }
    template <typename T>
    static void ShuffleWith(std::vector<T>& list, engine::Random& random) {
        std::size_t n = list.size();
        while (n > 1) {
            const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }

    // n as four digits with leading zeros ("0007", "1234"); "null" below 1 or above 9999.
    static std::string ToFourDigits(int n);
    // "H:MM:SS" with the hours unpadded: 3725 is "1:02:05", 360000 is "100:00:00".
    // A negative count (a countdown past its end) shows as 0:00:00.
    static std::string ToHourMinuteSecond(int seconds);
    // The float form truncates to whole seconds first: 59.9 is "0:00:59".
    static std::string ToHourMinuteSecond(float seconds);
    // "MM:SS" within the hour (the hours are dropped): 3725 is "02:05". Negative shows 00:00.
    static std::string ToMinuteSecond(int seconds);

    // The parts between separators, empty parts dropped: "a,,b," at ',' is {"a", "b"}.
    static std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
};

}  // namespace bloomhold
