#pragma once
// Checks shared by the animator and skeleton data (engine use only). Each throws
// AnimationDataError with "<source>: <what>".

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine::detail {

[[noreturn]] void Fail(const std::string& source, const std::string& what);
void CheckName(const std::string& name, const char* kind, const std::string& source);
// A finite length >= 0 and events inside it; sorts the events by time (stable).
void CheckClipTimes(float length, std::vector<AnimationEventMark>& events, const std::string& what,
                    const std::string& source);

}  // namespace engine::detail
