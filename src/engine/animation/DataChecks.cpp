/*
 * Throws on the first broken name, length or event time, prefixing the message with the data's
 * source. CheckClipTimes also puts the events in time order once they have passed.
 */
#include "engine/animation/DataChecks.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationDataError.h"

namespace engine::detail {

void Fail(const std::string& source, const std::string& what) { throw AnimationDataError(source + ": " + what); }

void CheckName(const std::string& name, const char* kind, const std::string& source) {
    if (name.empty()) throw AnimationDataError(source + ": a " + kind + " has no name");
}

void CheckClipTimes(float length, std::vector<AnimationEventMark>& events, const std::string& what,
                    const std::string& source) {
    if (!std::isfinite(length) || length < 0.0f)
        throw AnimationDataError(source + ": " + what + " has a negative or invalid length");
    for (const AnimationEventMark& e : events) {
        if (e.name.empty()) throw AnimationDataError(source + ": " + what + " has an event with no name");
        // Both ends count as inside: a clip of length 0.5 accepts events at 0 and at 0.5.
        if (!std::isfinite(e.time) || e.time < 0.0f || e.time > length)
            throw AnimationDataError(source + ": " + what + " has event '" + e.name + "' outside the clip");
    }
    // Events at the same time keep the order they were written in.
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

}  // namespace engine::detail
