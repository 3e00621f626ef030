#pragma once
// A clip as game logic sees it: a name, a length in seconds, whether it loops, and named events
// at times inside it. The clip's pictures are art; only these timings drive the game.

#include <string>
#include <vector>

namespace engine {

struct AnimationEventMark {
    float time = 0.0f;  // seconds from the clip's start, within [0, length]
    std::string name;
};

struct AnimationClip {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationEventMark> events;  // in time order (sorted when the data is built)
};

}  // namespace engine
