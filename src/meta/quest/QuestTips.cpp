#include "meta/quest/QuestTips.h"

#include "UIFrameWork/scene/ExistingInstance.h"
#include "screens/tips/UITipsManager.h"

namespace bloomhold::quest_tips {

// Only the scene's own tips: a scene without the tips layer shows no banner.
void QuestCompleted(std::int32_t questId) {
    if (UITipsManager* tips = ExistingInstance<UITipsManager>()) tips->CompleteQuest(questId);
}

void QuestClaimed(std::int32_t questId) {
    if (UITipsManager* tips = ExistingInstance<UITipsManager>()) tips->CheckHide(questId);
}

}  // namespace bloomhold::quest_tips
