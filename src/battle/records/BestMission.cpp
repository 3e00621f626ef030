/*
 * Reads the best mission from the quest store and raises it there; a clear equal to or below it
 * writes nothing.
 */
#include "battle/records/BestMission.h"

#include "battle/hooks/PlatformCalls.h"
#include "foundation/stores/QuestData.h"

namespace bloomhold {

std::int32_t BestMission::Best() { return QuestData::Instance().GetQuestMaxMission(); }

void BestMission::RecordClear(std::int32_t mission) {
    platform_calls::LogProgressEvents();
    if (mission > Best()) QuestData::Instance().SetQuestMaxMission(mission);
}

}  // namespace bloomhold
