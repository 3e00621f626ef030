#pragma once
// The calls the screens make into the quest manager above them, and the quest manager's news
// they listen to. The quest manager subscribes to claimQuest with itself as owner (the engine
// drops the subscription when it is destroyed) and raises questsChanged when a quest is
// completed or claimed. With nothing subscribed a claim does nothing.
// Main thread only; plain singleton, fresh with each engine.

#include <cstdint>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"

namespace bloomhold {

class ScreenHooks final : public Singleton<ScreenHooks> {
public:
    // QuestManager.ClaimQuest(questId): the quest-complete banner's claim.
    engine::Event<std::int32_t> claimQuest;
    // QuestManager.OnQuestComplete / OnQuestClaimed: the main screen refreshes its red points.
    engine::Event<> questsChanged;
};

}  // namespace bloomhold
