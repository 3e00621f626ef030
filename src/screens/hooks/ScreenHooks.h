#pragma once
// The questions the screens ask the quest manager above them: the banner's claim and the news
// of completions and claims the main screen follows. Seams the meta scene's builder installs
// with the first quest manager; empty, a claim does nothing and there is no news.
// Main thread only; plain singleton, fresh with each engine.

#include "foundation/core/Seam.h"
#include "foundation/core/Singleton.h"
#include "screens/hooks/IQuestClaims.h"
#include "screens/hooks/IQuestNews.h"

namespace bloomhold {

class ScreenHooks final : public Singleton<ScreenHooks> {
public:
    // QuestManager.ClaimQuest(questId): the quest-complete banner's claim.
    Seam<IQuestClaims> questClaims;
    // QuestManager.OnQuestComplete / OnQuestClaimed: the main screen refreshes its red points.
    Seam<IQuestNews> questNews;
};

}  // namespace bloomhold
