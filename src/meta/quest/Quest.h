#pragma once
// Quest: one live quest of the quest manager, built from its QuestInfo row.
//
// - Its state lives in the preference store under its state key, by name: main quests
//   "QuestDataQuestState:<id>", daily quests "<run day>QuestDataQuestState:<id>" (the day the
//   quest store fixed for this run, so a run across midnight keeps writing the states of the
//   daily set it started with). An absent key reads as Active; the state is cached once read.
// - Active: its step listens; when the progress reaches the target the quest completes
//   (state Completed, the manager counts it, the quest-complete tip is told). Completed: a
//   claim (only then, and once) stores Claimed, hands the reward to the reward popup and lets
//   the manager move the chain on.
// - A quest may show on one quest row (QuestDisplay); every change redraws it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "foundation/tables/MetaRows.h"
#include "meta/quest/QuestStep.h"
#include "meta/quest/QuestTypes.h"

namespace bloomhold {

class QuestDisplay;
class QuestManager;

// The reward of one quest: the row's rewardType ("coin", "diamond", "star", "pet") and value.
struct QuestReward {
    std::string rewardType;
    std::string rewardCount;
    // Hands the reward to the reward popup (queued when the popup is already open).
    void Grant() const;
};

class Quest {
public:
    using HiddenCallback = std::function<void(QuestDisplay&)>;

    // Throws std::invalid_argument naming the row when its triggerType names no trigger.
    Quest(QuestManager& manager, QuestInfo info);
    ~Quest();
    Quest(const Quest&) = delete;
    Quest& operator=(const Quest&) = delete;

    // The rest of the creation, once the manager lists the quest: an Active quest starts
    // listening, a Completed one is counted, then the progress is checked and the row redrawn.
    void Start();

    std::int32_t Id() const { return info_.id; }
    const std::string& Name() const { return info_.name; }
    std::string Description() const { return step_.Description(); }
    std::string ProgressText() const { return step_.ProgressText(); }
    const std::string& TriggerType() const { return info_.triggerType; }
    std::int32_t QuestType() const { return info_.questType; }
    bool IsDaily() const { return info_.questType == kDailyQuestType; }
    const std::string& RewardType() const { return reward_.rewardType; }
    const std::string& RewardValue() const { return reward_.rewardCount; }
    const QuestInfo& Info() const { return info_; }
    QuestStep& Step() { return step_; }

    QuestState State();
    void SetState(QuestState state);
    bool IsCompleted() { return State() == QuestState::Completed; }
    bool IsClaimed() { return State() == QuestState::Claimed; }
    std::string StateKey() const;

    // Stores Active and lets the step listen.
    void Activate();
    // Completes an Active quest whose progress reached its target; otherwise redraws the row.
    void CheckProgress();
    // Claims a Completed quest: false (logged, nothing granted) in any other state.
    bool Claim();

    // Binds a quest row (the row redraws from this quest from now on).
    void BindDisplay(QuestDisplay& display, HiddenCallback onHidden);
    void RefreshDisplay();
    // Hides the bound row, if any, and stops listening.
    void Hide();
    QuestDisplay* Display() const;

private:
    void Complete();

    QuestManager& manager_;
    QuestState state_ = QuestState::Unload;
    QuestInfo info_;
    QuestStep step_;
    QuestReward reward_;
    engine::Ref<QuestDisplay> display_;
};

}  // namespace bloomhold
