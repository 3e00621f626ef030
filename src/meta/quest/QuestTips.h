#pragma once
// The quest manager's calls into the quest-complete tips of the main screen: a quest
// completed (a tip is queued while quests are unlocked) and a quest claimed (its tip, if
// shown, goes away).

#include <cstdint>

namespace bloomhold::quest_tips {

void QuestCompleted(std::int32_t questId);
void QuestClaimed(std::int32_t questId);

}  // namespace bloomhold::quest_tips
