#include "engine/animation/Playhead.h"

#include <algorithm>
#include <cmath>

#include "engine/time/FrameClock.h"

namespace engine::detail {
namespace {

// Appends the events in (after, upTo] (upTo with the clock's slack) and returns the new cursor:
// upTo, or the last event taken when the slack let it in early, so no event fires twice.
double EventsBetween(const std::vector<AnimationEventMark>& events, double after, double upTo, double base,
                     std::vector<PlayheadMark>& out) {
    double cursor = std::max(after, upTo);
    for (const AnimationEventMark& e : events) {
        const double t = e.time;
        if (t > after && t <= upTo + FrameClock::kDeadlineSlack) {
            out.push_back({&e, base + t});
            cursor = std::max(cursor, t);
        }
    }
    return cursor;
}

}  // namespace

Playhead Playhead::At(double normalized, double length, bool loop) {
    Playhead head;
    if (!(normalized > 0.0)) return head;           // 0, negative or not a number: the start
    normalized = std::min(normalized, 1.0e9);       // keeps the cycle count representable
    if (length <= 0.0) {
        head.ended = !loop;
        return head;
    }
    if (loop) {
        const double whole = std::floor(normalized);
        head.cycle = static_cast<std::int64_t>(whole);
        head.local = (normalized - whole) * length;
    } else {
        head.local = normalized * length;
        head.ended = normalized >= 1.0;
    }
    head.cursor = head.local > 0.0 ? std::min(head.local, length) : -1.0;
    return head;
}

void AdvancePlayhead(Playhead& head, double seconds, double length, bool loop,
                     const std::vector<AnimationEventMark>& events, std::vector<PlayheadMark>& out, int maxCycles) {
    seconds = std::max(0.0, seconds);
    if (length <= 0.0) {
        // A clip with no length: its events and its end come at once, each step for a loop.
        if (loop || !head.ended) {
            EventsBetween(events, -1.0, 0.0, 0.0, out);
            out.push_back({nullptr, 0.0});
            head.ended = true;
        }
        return;
    }
    if (!loop) {
        head.local += seconds;
        head.cursor = EventsBetween(events, head.cursor, std::min(head.local, length), 0.0, out);
        if (!head.ended && FrameClock::Reached(head.local, length)) {
            head.ended = true;
            out.push_back({nullptr, length});
        }
        return;
    }
    double remaining = seconds;
    for (int cycles = 0;;) {
        const double base = static_cast<double>(head.cycle) * length;
        const double toEnd = length - head.local;
        if (!FrameClock::Reached(remaining, toEnd)) {
            head.local += remaining;
            head.cursor = EventsBetween(events, head.cursor, head.local, base, out);
            return;
        }
        EventsBetween(events, head.cursor, length, base, out);
        out.push_back({nullptr, base + length});
        remaining = std::max(0.0, remaining - toEnd);
        ++head.cycle;
        head.local = 0.0;
        head.cursor = -1.0;
        if (++cycles >= maxCycles) return;
        if (remaining <= 0.0) {
            // The step ends on the wrap: the next cycle's events at 0 happen now too.
            EventsBetween(events, -1.0, 0.0, base + length, out);
            head.cursor = 0.0;
            return;
        }
    }
}

}  // namespace engine::detail
