/*
 * Turns each commit's outcome into the state that Due() reads.
 */
#include "engine/prefs/CommitBackoff.h"

#include <algorithm>

namespace engine {

void CommitBackoff::Failed(Clock::time_point now) {
    wait_ = failures_ == 0 ? kFirstWait : std::min(wait_ * 2, kLongestWait);
    // Stops at the maximum, since wrapping to zero would make Due() true at once.
    if (failures_ < UINT32_MAX) ++failures_;
    nextTry_ = now + wait_;
}

void CommitBackoff::Succeeded() {
    failures_ = 0;
    wait_ = std::chrono::milliseconds{0};
    nextTry_ = {};
}

}  // namespace engine
