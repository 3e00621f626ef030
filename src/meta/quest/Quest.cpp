/*
 * Carries one quest from its stored state through completion to the claim. The step reports
 * whether the target is reached, CheckProgress turns that into Completed, and Claim turns
 * Completed into Claimed and hands out the reward. Each change of state is written to the
 * preferences before the row, the reward popup or the manager hears of it, so code called back
 * from there already sees the new state.
 */
#include "meta/quest/Quest.h"

#include <stdexcept>

#include "engine/prefs/Prefs.h"
#include "foundation/log/Dbg.h"
#include "foundation/stores/QuestData.h"
#include "foundation/tables/RewardInfo.h"
#include "meta/quest/QuestDisplay.h"
#include "meta/quest/QuestManager.h"
#include "meta/reward/RewardWindow.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"

namespace bloomhold {
namespace {

// Throws from inside the constructor's initializer list, so a row with an unknown trigger never
// becomes a Quest; QuestManager::CreateQuest catches this and leaves the row out.
QuestTriggerType TriggerOf(const QuestInfo& info) {
    const auto type = ParseQuestTriggerType(info.triggerType);
    if (!type)
        throw std::invalid_argument("QuestInfo " + std::to_string(info.id) + ": triggerType \"" + info.triggerType +
                                    "\" names no quest trigger");
    return *type;
}

}  // namespace

void QuestReward::Grant() const { RewardWindow::Offer(RewardInfo{rewardType, rewardCount}); }

// The step and the reward read info_, not the parameter, which has been moved from by then. This
// relies on info_ being declared before step_ and reward_ in the class.
Quest::Quest(QuestManager& manager, QuestInfo info)
    : manager_(manager),
      info_(std::move(info)),
      step_(*this, TriggerOf(info_), info_.questType, info_.triggerValue1, info_.triggerValue2, info_.des),
      reward_{info_.rewardType, info_.rewardValue} {}

Quest::~Quest() {
    if (QuestDisplay* display = display_.Get()) display->Unbind(*this);
}

void Quest::Start() {
    const QuestState state = State();
    if (state == QuestState::Active) {
        Activate();
    } else if (state == QuestState::Completed) {
        // A quest completed in an earlier run does not pass through Complete again, so the manager
        // is told separately to count it.
        manager_.CountRestoredCompletion();
    }
    // The counters may have reached the target before the quest began to listen, so an Active
    // quest can complete right here.
    CheckProgress();
    RefreshDisplay();
}

std::string Quest::StateKey() const {
    // Quest 12 gives "QuestDataQuestState:12" as a main quest; as a daily one with run day 200 it
    // gives "200QuestDataQuestState:12", so each day starts from an absent key.
    const std::string key = "QuestDataQuestState:" + std::to_string(info_.id);
    return IsDaily() ? std::to_string(QuestData::Instance().RunDay()) + key : key;
}

QuestState Quest::State() {
    if (state_ != QuestState::Unload) return state_;
    const std::string text = engine::Prefs::Current().GetString(StateKey(), "Active");
    const auto parsed = ParseQuestState(text);
    // Unload marks the cache as not read yet, so it is not accepted as a stored state either; it
    // would cause a new read on each call.
    if (!parsed || *parsed == QuestState::Unload) {
        Dbg::LogErrorFormat("Quest {0}: stored state \"{1}\" under \"{2}\" names no quest state; read as Active",
                            info_.id, text, StateKey());
        state_ = QuestState::Active;
    } else {
        state_ = *parsed;
    }
    return state_;
}

void Quest::SetState(QuestState state) {
    state_ = state;
    engine::Prefs::Current().SetString(StateKey(), std::string(QuestStateName(state)));
}

void Quest::Activate() {
    SetState(QuestState::Active);
    step_.Register(manager_);
}

void Quest::CheckProgress() {
    if (!step_.IsReached()) {
        RefreshDisplay();
        return;
    }
    // Further reports after the target was reached change nothing, because a Completed or Claimed
    // quest is no longer Active.
    if (State() == QuestState::Active) Complete();
}

void Quest::Complete() {
    SetState(QuestState::Completed);
    RefreshDisplay();
    manager_.QuestComplete(info_.id);
    manager_.TellTipsCompleted(info_.id);
    if (step_.Type() == QuestTriggerType::CompleteAllDaily) Analytics::LogEvent(AnalyticsEvents::DailyDone);
}

bool Quest::Claim() {
    if (State() != QuestState::Completed) {
        Dbg::LogErrorFormat("Quest {0}: a claim while {1} grants nothing", info_.id, QuestStateName(State()));
        return false;
    }
    // Claimed is stored before the reward is handed over, so a second claim arriving meanwhile is
    // refused above.
    SetState(QuestState::Claimed);
    reward_.Grant();
    RefreshDisplay();
    manager_.QuestClaimed(info_.id);  // moves the chain on; this quest may be retired
    return true;
}

void Quest::BindDisplay(QuestDisplay& display, HiddenCallback onHidden) {
    display_ = &display;
    display.RegisterQuest(*this, std::move(onHidden));
    RefreshDisplay();
}

void Quest::RefreshDisplay() {
    if (QuestDisplay* display = display_.Get()) display->RefreshDisplay();
}

void Quest::Hide() {
    if (QuestDisplay* display = display_.Get()) {
        // The link is cut on both sides before the row hides, so the row's hidden-callback finds
        // it without a bound quest.
        display_ = {};
        display->Unbind(*this);
        display->Hide();
    }
    // Runs with or without a row, since a quest listens even when it is not on display.
    step_.Unregister();
}

QuestDisplay* Quest::Display() const { return display_.Get(); }

}  // namespace bloomhold
