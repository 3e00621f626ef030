#pragma once
// The position of a playing clip and the marks it passes (engine use only; shared by the
// animator and the skeleton stand-in). Events fire when the playhead moves past their time
// (an event at 0 fires on the first step); a looping clip ends a cycle at each multiple of its
// length, a one-shot clip once when it reaches its length and then holds.

#include <cstdint>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine::detail {

struct Playhead {
    std::int64_t cycle = 0;  // completed cycles (loops only)
    double local = 0.0;      // seconds into the current cycle (one-shots: may pass the length)
    double cursor = -1.0;    // events at or before this local time were fired; -1: none yet
    bool ended = false;      // one-shot: its end was reached

    double Time(double length) const { return static_cast<double>(cycle) * length + local; }
    // Starts at `normalized` × length (loops: whole numbers count cycles); events before it are skipped.
    static Playhead At(double normalized, double length, bool loop);
};

struct PlayheadMark {
    const AnimationEventMark* event = nullptr;  // null: the end of a cycle
    double time = 0.0;                          // playhead time of the mark
};

// Moves `head` on by `seconds` (>= 0), appending every event passed and every cycle end reached
// in time order. A loop passes at most `maxCycles` cycle ends in one call.
void AdvancePlayhead(Playhead& head, double seconds, double length, bool loop,
                     const std::vector<AnimationEventMark>& events, std::vector<PlayheadMark>& out,
                     int maxCycles = 10000);

}  // namespace engine::detail
