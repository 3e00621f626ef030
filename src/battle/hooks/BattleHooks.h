#pragma once
// The calls the battle spine makes into parts of the game that sit above it: the tutorial, the
// quests and the rating prompt. Each is a seam (foundation/core/Seam.h) a higher library's
// scene builder installs; an empty seam is "nobody answers": a report goes nowhere and a
// question reads as "no". The battle's own parts call each other through their refs
// (scene/BattleCalls.h).
// Main thread only; plain singleton, fresh with each engine.

#include <cstdint>
#include <string>

#include "battle/hooks/IBattleQuests.h"
#include "battle/hooks/IGuideTriggers.h"
#include "battle/hooks/IRatePrompt.h"
#include "engine/core/Event.h"
#include "foundation/core/Seam.h"
#include "foundation/core/Singleton.h"

namespace bloomhold {

class BattleHooks final : public Singleton<BattleHooks> {
public:
    // ---- Tutorial (GuideManager), installed by the guide scene's builder.
    Seam<IGuideTriggers> guide;

    // ---- Quests (QuestManager), installed by the meta scene's builder.
    Seam<IBattleQuests> quests;

    // ---- Rating prompt (RatePrompt, answering for RateWindow), installed by the meta scene's builder.
    Seam<IRatePrompt> rate;

    // ---- Answers and calls with a fallback.
    // The tutorial's CheckTrigger (false while nobody answers) and CheckResumeGuide.
    bool CheckGuideTrigger(const std::string& name, std::int32_t value);
    void CheckGuideResume();
    // Whether a guide step runs (rises and walks hold then): the platform hooks' one guide seam.
    bool IsGuiding() const;
    // The rating prompt's answer (false while nobody answers).
    bool CanShowRateWindow(std::int32_t position);
};

}  // namespace bloomhold
