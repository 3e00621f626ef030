/*
 * Builds the tutorial's lookup tables once, from the guide rows sorted by guide and step, and
 * leaves out guides whose done key is stored. The done keys live in the preference store, while
 * the tables live in memory and are not rebuilt here, so marking a guide done has to write the key
 * and also drop its triggers from the table.
 */
#include "foundation/stores/GuideProgress.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "foundation/tables/OwnerTables.h"

namespace bloomhold {

GuideProgress::GuideProgress() {
    std::vector<GuideInfo> rows = LoadGuideInfos();
    std::stable_sort(rows.begin(), rows.end(), CompareGuideSteps);
    for (GuideInfo& row : rows) {
        if (IsGuideDone(row.id)) continue;
        auto* steps = guideSteps.Find(row.id);
        if (!steps) {
            // Rows are sorted, so the first one met is the guide's lowest step.
            steps = &guideSteps.Add(row.id, OrderedMap<std::int32_t, GuideInfo>("steps of guide " + std::to_string(row.id)));
            if (row.canResume) resumableGuides.Add(row.id, row.canCompleteStepId);
            guideCompleteSteps.Add(row.id, row.canCompleteStepId);
        }
        // Must come before the move below, which may leave the row's strings empty. A row with
        // triggerType "missionBegin" and triggerValue 3 is filed under "missionBegin3".
        if (!row.triggerType.empty()) guideTriggers.Add(TriggerText(row), GuideTriggerKey{row.id, row.stepId});
        const std::int32_t stepId = row.stepId;
        steps->Add(stepId, std::move(row));
    }
}

std::vector<PrefValue*> GuideProgress::AllValues() {
    return {&UnlockAllGuide, &GuidedFight, &UnlockPlayer,  &UnlockPlayerUpgrade, &UnlockSkill,   &UnlockReborn,
            &UnlockPet,      &UnlockShop,  &UnlockWheel,   &UnlockQuest,         &UnlockRedBean, &UnlockAdStore,
            &GuidedReborn,   &firstRotateWheel, &CurGuideId, &CurGuideStepId,    &GuidedChart};
}

// Only the key's presence counts, the stored number is not read: writing 0 would still mean done.
bool GuideProgress::IsGuideDone(std::int32_t guideId) const { return engine::Prefs::Current().HasKey(DoneKey(guideId)); }

void GuideProgress::MarkGuideDone(std::int32_t guideId) {
    engine::Prefs::Current().SetInt(DoneKey(guideId), 1);
    const auto* steps = guideSteps.Find(guideId);
    if (!steps) return;
    for (const auto& [stepId, row] : *steps)
        if (!row.triggerType.empty()) guideTriggers.Remove(TriggerText(row));
}

bool GuideProgress::CompareGuideSteps(const GuideInfo& a, const GuideInfo& b) {
    if (a.id != b.id) return a.id < b.id;
    return a.stepId < b.stepId;
}

std::string GuideProgress::TriggerText(const GuideInfo& row) { return row.triggerType + std::to_string(row.triggerValue); }

}  // namespace bloomhold
