#include "meta/quest/QuestTips.h"

namespace bloomhold::quest_tips {

// The main screen's tips are not part of the scene yet; nothing to tell.
void QuestCompleted(std::int32_t questId) { (void)questId; }
void QuestClaimed(std::int32_t questId) { (void)questId; }

}  // namespace bloomhold::quest_tips
