#pragma once
// Vibration: a short buzz of the phone (the red bean's hit), done by the native side, unless
// the player switched it off. The setting is the stored integer "IsVibrator" (default 1; on
// when it is 1). The caller keeps its own rate limit.

#include <cstdint>

namespace bloomhold {

class IntPref;

class Vibration {
public:
    Vibration() = delete;

    static bool IsVibrationOn();
    static void SetVibrationOn(bool on);
    // The stored setting itself ("IsVibrator").
    static const IntPref& Setting();
    // When on: the native side vibrates once with the pattern [wait ms, length ms], each the
    // seconds times 1000 with the fraction dropped (negative or non-finite counts as 0). The
    // third argument is ignored.
    static void Vibrate(float waitSeconds, float lengthSeconds, std::int32_t ignored);
};

}  // namespace bloomhold
