#pragma once
// The calls the battle spine makes into parts of the game that sit above it (the tutorial,
// quests, the rating prompt). The tutorial and the quests are installed seams; the rest are
// events: the owning class subscribes with itself as owner, and the engine drops the
// subscription when it is destroyed. With nothing subscribed a call does nothing.
// Queries hand an answer slot to the listeners (the StoreHooks pattern); unanswered they
// read as "no". The battle's own parts call each other through their refs (BattleCalls.h).
// Main thread only; plain singleton, fresh with each engine.

#include <cstdint>
#include <string>

#include "battle/hooks/IBattleQuests.h"
#include "battle/hooks/IGuideTriggers.h"
#include "engine/core/Event.h"
#include "foundation/core/Seam.h"
#include "foundation/core/Singleton.h"

namespace bloomhold {

class BattleHooks final : public Singleton<BattleHooks> {
public:
    // ---- Tutorial (GuideManager), installed by the guide scene's builder.
    Seam<IGuideTriggers> guide;
    // GuideManager.OnGuideBegin: a guide step begins (the fight touch lets go of a press).
    engine::Event<> guideBegin;

    // ---- Quests (QuestManager), installed by the meta scene's builder.
    Seam<IBattleQuests> quests;

    // ---- Rating prompt (RateWindow).
    engine::Event<std::int32_t, bool&> rateCanShow;  // position, answer
    engine::Event<std::int32_t> rateSetPosition;     // RateWindow.ratePos

    // ---- Answers and calls with a fallback.
    // The tutorial's CheckTrigger (false while nobody answers) and CheckResumeGuide.
    bool CheckGuideTrigger(const std::string& name, std::int32_t value);
    void CheckGuideResume();
    // Whether a guide step runs (rises and walks hold then): the platform hooks' one guide seam.
    bool IsGuiding() const;
    bool CanShowRateWindow(std::int32_t position);
};

}  // namespace bloomhold
