#pragma once
// Where the current mission stands. Stored as a 32-bit integer under "GameStateValue".

#include <cstdint>

namespace bloomhold {

enum class GameState : std::int32_t {
    Idle = 0,      // main screen, before the next mission begins
    Fighting = 1,  // a mission (or its retry) is running
    Succeed = 2,   // the last zombie of the mission is gone
    Failed = 3,    // the boss time ran out with zombies left
    Clear = 4,     // a succeeded mission was cleared
};

}  // namespace bloomhold
