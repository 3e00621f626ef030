#pragma once
// The tutorial's persistent flags (which functions are unlocked, the guide under way) and
// the guide tables built from GuideInfo on first touch for the guides not yet done:
//   guideSteps          guide id -> (step id -> row)
//   guideTriggers       trigger text (triggerType then triggerValue in decimal, e.g.
//                       "missionBegin3") -> (guide id, step id); rows without a triggerType
//                       have none
//   resumableGuides     guide id -> canCompleteStepId, for guides whose first step can resume
//   guideCompleteSteps  guide id -> canCompleteStepId of its first step
// A step or trigger text given twice stops the build with a DuplicateKeyError. A guide
// marked done keeps its steps until the next start but loses its triggers at once.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"
#include "foundation/prefs/ScalarPrefs.h"
#include "foundation/tables/MetaRows.h"
#include "foundation/tables/OrderedMap.h"

namespace bloomhold {

struct GuideTriggerKey {
    std::int32_t guideId = 0;
    std::int32_t stepId = 0;
    friend bool operator==(const GuideTriggerKey&, const GuideTriggerKey&) = default;
};

class GuideProgress final : public Singleton<GuideProgress> {
public:
    GuideProgress();

    BoolPref UnlockAllGuide{"UnlockAllGuide", false};
    BoolPref GuidedFight{"GuidedFight", false};
    BoolPref UnlockPlayer{"UnlockPlayer", false};
    BoolPref UnlockPlayerUpgrade{"UnlockPlayerUpgrade", false};
    BoolPref UnlockSkill{"UnlockSkill", false};
    BoolPref UnlockReborn{"UnlockReborn", false};
    BoolPref UnlockPet{"UnlockPet", false};
    BoolPref UnlockShop{"UnlockShop", false};
    BoolPref UnlockWheel{"UnlockWheel", false};
    BoolPref UnlockQuest{"UnlockQuest", false};
    BoolPref UnlockRedBean{"UnlockRedBean", false};
    BoolPref UnlockAdStore{"UnlockAdStore", false};
    BoolPref GuidedReborn{"GuidedReborn", false};
    BoolPref firstRotateWheel{"firstRotateWheel", false};
    IntPref CurGuideId{"CurGuideId", 0};
    IntPref CurGuideStepId{"CurGuideStepId", 0};
    BoolPref GuidedChart{"GuidedChart", false};

    std::vector<PrefValue*> AllValues();

    // Raised by the guide manager after it set unlock flags (the main screen re-checks its buttons).
    engine::Event<> OnUnlockChanged;

    OrderedMap<std::int32_t, OrderedMap<std::int32_t, GuideInfo>> guideSteps{"guide steps by guide id"};
    OrderedMap<std::string, GuideTriggerKey> guideTriggers{"guide triggers"};
    OrderedMap<std::int32_t, std::int32_t> resumableGuides{"resumable guides"};
    OrderedMap<std::int32_t, std::int32_t> guideCompleteSteps{"guide complete steps"};

    // Each is "UnlockAllGuide" or its own flag.
    bool IsPlayerUnlocked() const { return Unlocked(UnlockPlayer); }
    bool IsPlayerUpgradeUnlocked() const { return Unlocked(UnlockPlayerUpgrade); }
    bool IsSkillUnlocked() const { return Unlocked(UnlockSkill); }
    bool IsRebornUnlocked() const { return Unlocked(UnlockReborn); }
    bool IsPetUnlocked() const { return Unlocked(UnlockPet); }
    bool IsShopUnlocked() const { return Unlocked(UnlockShop); }
    bool IsWheelUnlocked() const { return Unlocked(UnlockWheel); }
    bool IsQuestUnlocked() const { return Unlocked(UnlockQuest); }
    bool IsRedBeanUnlocked() const { return Unlocked(UnlockRedBean); }
    bool IsAdStoreUnlocked() const { return Unlocked(UnlockAdStore); }

    // The key "Guided_<id>" exists.
    bool IsGuideDone(std::int32_t guideId) const;
    // Writes "Guided_<id>" = 1 and drops the guide's trigger texts (a guide already done at
    // start has none to drop).
    void MarkGuideDone(std::int32_t guideId);

    // Orders rows by guide id, then by step id.
    static bool CompareGuideSteps(const GuideInfo& a, const GuideInfo& b);
    // The trigger text of a row: triggerType followed by triggerValue in decimal.
    static std::string TriggerText(const GuideInfo& row);
    static std::string DoneKey(std::int32_t guideId) { return "Guided_" + std::to_string(guideId); }

private:
    bool Unlocked(const BoolPref& flag) const { return UnlockAllGuide.GetValue() || flag.GetValue(); }
};

}  // namespace bloomhold
