#pragma once
// The hero's attack levels as the hero screen reads them: the next tenth level of the video
// jump and when the jump is offered, the hero form a level gives, and the gain text of the next
// upgrade. Levels run 1..N, N the number of PlayerAttackInfo rows; a level below N can still be
// raised, N is the top.

#include <cstdint>
#include <string>

namespace bloomhold::hero_levels {

// The next multiple of 10 above `level` (9 -> 10, 10 -> 20, 23 -> 30).
std::int32_t NextTenthLevel(std::int32_t level);

// The number of attack levels (PlayerAttackInfo rows).
std::int32_t LevelCount();

// The video jump is offered after the tutorial's rebirth ("GuidedReborn") while the level is
// below ("LastRebornMission" - 1) / 100 x 10 (whole-number division first), and only when the
// level it lands on has a row.
bool IsLevelJumpOffered();

// The form of `level`: the id of the last form whose unlock level is at or below it (form 1
// when none is).
std::int32_t FormForLevel(std::int32_t level);

// What the next upgrade adds, below the top level: "+ " and the attack gained in short unit
// form, or "x1.5" at the levels 10, 15, 20 and so on.
std::string NextGainText(std::int32_t level);

}  // namespace bloomhold::hero_levels
