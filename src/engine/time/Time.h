#pragma once
// Time as game code reads it: the current engine's FrameClock (see FrameClock.h for the
// rules). Without a current engine every value is 0 (scale 1) and setters do nothing.

#include <cstdint>

namespace engine {

class Time {
public:
    static float TimeScale();
    static void SetTimeScale(float scale);  // 0 stops game time; negative throws
    static float DeltaTime();               // scaled; the fixed step inside FixedUpdate
    static float UnscaledDeltaTime();
    static double GameTime();  // game seconds since start
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(double seconds);
    static std::uint64_t FrameCount();
};

}  // namespace engine
