#pragma once
// The tutorial's analytics: a start and an end event for some guide ids (sent with an empty
// parameter text), and the unlock events sent before four of the unlock flags are written.
//   guide  1 start "bloomhold_qv_guide_level1"       guide  9 start "bloomhold_qv_guide_firstpet"
//   guide  2 start "bloomhold_qv_guide_outofbean"    guide 11 start "bloomhold_qv_guide_shop",
//   guide  3 start "bloomhold_qv_guide_upgrade_flower"         end "bloomhold_qv_guide_luckspin"
//   guide  4 start "bloomhold_qv_guide_redball"      guide 34 start "bloomhold_qv_guide_intro"
//   guide  5 start "bloomhold_qv_guide_skill"        guide  7 end   "bloomhold_qv_guide_timetravel"
// Unlocks: "UnlockPlayer", "UnlockPet", "UnlockQuest" and "UnlockAdStore" send the flower-level,
// pet-level, daily and shop unlock events with the play time.

#include <cstdint>
#include <string_view>

namespace bloomhold::guide_analytics {

std::string_view StartEvent(std::int32_t guideId);  // empty when the guide sends none
std::string_view EndEvent(std::int32_t guideId);
void LogGuideStart(std::int32_t guideId);
void LogGuideEnd(std::int32_t guideId);
void LogUnlock(std::string_view flag);

}  // namespace bloomhold::guide_analytics
