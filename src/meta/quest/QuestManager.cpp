/*
 * Turns reports from the game into quest counters and events, and keeps the live quests moving
 * along their chains. A report writes its counters first and raises its event afterwards, so that
 * listening steps read the new values. Quests are built from the heads of the main and daily
 * queues; owned_ holds them, while the lists by id and by trigger type only point to them. A claim
 * comes back from the quest through QuestClaimed, which puts the next row of the chain in its
 * place and sets the old quest aside in retired_.
 */
#include "meta/quest/QuestManager.h"

#include <algorithm>
#include <exception>

#include "battle/hooks/BattleHooks.h"
#include "battle/pets/PetHooks.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/log/Dbg.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/QuestData.h"
#include "foundation/tables/ConfigTables.h"
#include "meta/quest/QuestDisplay.h"
#include "meta/quest/QuestTips.h"

namespace bloomhold {
namespace {

constexpr std::int32_t kBossEnemyType = 2;

QuestData& Data() { return QuestData::Instance(); }

void AddOne(IntPref& counter) { counter.SetValue(counter.GetValue() + 1); }
// Amounts are kept as strings and added by BigNumberUtil, so they are not bound to the range of an
// integer type.
void AddAmount(StringPref& counter, const std::string& amount) {
    counter.SetValue(BigNumberUtil::Add(counter.GetValue(), amount));
}

}  // namespace

bool QuestManager::GateOpen() { return GuideProgress::Instance().IsQuestUnlocked(); }

void QuestManager::Init() {
    SingletonComponent<QuestManager>::Init();
    // The base Init decides which manager is the instance. Any other one returns before
    // subscribing.
    if (Instance().Get() != this) return;  // a second manager stays deaf
    // The main screen's red points follow completions and claims (ScreenHooks::questNews).
    reports_.emplace_back(OnQuestComplete.Subscribe([this] { questsChanged_.Raise(); }));
    reports_.emplace_back(OnQuestClaimed.Subscribe([this] { questsChanged_.Raise(); }));
}

void QuestManager::Start() { StartRoutine(LoadAfterFirstFrame()); }

// Start only schedules the load: no quest exists until the end of the frame is reached.
engine::Routine QuestManager::LoadAfterFirstFrame() {
    co_await engine::EndOfFrame();
    LoadQuests();
}

void QuestManager::LoadQuests() {
    if (loaded_) return;
    // Set before the work begins, so a repeated or nested call cannot build the quests twice.
    loaded_ = true;
    Data().LoadQuests();
    BuildQuests(false);
    BuildQuests(true);
}

void QuestManager::BuildQuests(bool daily) {
    const auto& queues = daily ? Data().dailyQueues : Data().mainQueues;
    // The head rows are copied out before any quest starts, because Start can complete a quest and
    // raise events, and no queue is being iterated by then. Each queue must hold at least one row,
    // as front() is taken unchecked.
    std::vector<QuestInfo> heads;
    for (const auto& [name, queue] : queues) heads.push_back(queue.front());
    for (const QuestInfo& row : heads) {
        Quest* quest = CreateQuest(row);
        if (quest == nullptr) continue;
        (daily ? activeDaily_ : activeNormal_).Add(row.triggerType, quest);
        // Comes after the quest was listed: it may complete at once, and QuestComplete looks it up
        // by id to tell daily quests from main ones.
        quest->Start();
    }
}

Quest* QuestManager::CreateQuest(const QuestInfo& row) {
    try {
        // If the constructor throws, nothing has been added to owned_ or to the list by id, so
        // returning null leaves no trace of the row.
        owned_.push_back(std::make_unique<Quest>(*this, row));
    } catch (const std::invalid_argument& error) {
        Dbg::LogError(std::string(error.what()) + "; the quest is left out");
        return nullptr;
    }
    Quest* quest = owned_.back().get();
    activeQuests_.Add(row.id, quest);
    return quest;
}

Quest* QuestManager::FindQuest(std::int32_t id) const {
    Quest* const* quest = activeQuests_.Find(id);
    return quest ? *quest : nullptr;
}

// ---- Progress reports

void QuestManager::KillEnemy(std::int32_t enemyId) {
    QuestData& data = Data();
    // The total counts from the very start, even while quests are locked; the quest and daily
    // counters below move only once the gate is open.
    AddOne(data.TotalKillEnemyCount);
    if (!GateOpen()) return;
    AddOne(data.QuestKillEnemyCount);
    data.SetQuestTodayKillEnemyCount(data.GetQuestTodayKillEnemyCount() + 1);
    OnKillEnemy.Raise();
    const EnemyInfo* enemy = ConfigTables::Get().enemyInfos.Find(enemyId);
    // An id missing from the table is not treated as a boss, but it can still match today's random
    // enemy. A boss is never checked against that random enemy.
    if (enemy != nullptr && enemy->enemyType == kBossEnemyType) {
        KillBoss(enemyId);
    } else if (enemyId == data.PickTodayRandomEnemy()) {
        KillRandomEnemy();
    }
}

void QuestManager::KillBoss(std::int32_t enemyId) {
    QuestData& data = Data();
    AddOne(data.TotalKillBossCount);
    // Repeated here although KillEnemy has checked the gate already, so a direct call follows the
    // same rule.
    if (!GateOpen()) return;
    AddOne(data.QuestKillBossCount);
    data.SetQuestTodayKillBossCount(data.GetQuestTodayKillBossCount() + 1);
    OnKillBoss.Raise();
    // One kill of today's highest boss therefore raises three events in turn: OnKillEnemy,
    // OnKillBoss and OnKillMaxBoss.
    if (enemyId == data.GetTodayMaxBossId()) KillMaxBoss();
}

void QuestManager::KillMaxBoss() {
    AddOne(Data().TodayKillMaxBossCount);
    OnKillMaxBoss.Raise();
}

void QuestManager::KillRandomEnemy() {
    AddOne(Data().TodayKillRandomEnemyIdCount);
    OnKillRandomEnemy.Raise();
}

void QuestManager::ReloadMission() {
    if (!GateOpen()) return;
    QuestData& data = Data();
    AddOne(data.QuestRebornCount);
    data.SetQuestTodayRebornCount(data.GetQuestTodayRebornCount() + 1);
    OnReborn.Raise();
}

void QuestManager::GetCoin(const std::string& amount) {
    QuestData& data = Data();
    // The order is the same as for kills: the total first and regardless of the gate, then the
    // gated counters, then the event.
    AddAmount(data.TotalGetCoinCount, amount);
    if (!GateOpen()) return;
    AddAmount(data.QuestGetCoinCount, amount);
    data.SetQuestTodayCoinCount(BigNumberUtil::Add(data.GetQuestTodayCoinCount(), amount));
    OnGetCoin.Raise();
}

void QuestManager::GetDiamond(const std::string& amount) {
    QuestData& data = Data();
    AddAmount(data.TotalGetDiamondCount, amount);
    if (!GateOpen()) return;
    AddAmount(data.QuestGetDiamondCount, amount);
    data.SetQuestTodayDiamondCount(BigNumberUtil::Add(data.GetQuestTodayDiamondCount(), amount));
    OnGetDiamond.Raise();
}

// Stars have only a running total here; no daily counter is moved and no event raised.
void QuestManager::GetStar(const std::string& amount) { AddAmount(Data().TotalGetStarCount, amount); }

void QuestManager::PetUpgrade(std::int32_t petId) {
    QuestData& data = Data();
    // The gate holds back only the daily count. The highest level and the event below go through
    // while quests are still locked.
    if (GateOpen()) data.SetQuestTodayPetUpgradeCount(data.GetQuestTodayPetUpgradeCount() + 1);
    const std::int32_t level = PetCollection::Instance().GetPetLevel(petId);
    // Only a higher level is written: with 12 stored, a pet reaching 9 leaves 12 in place.
    if (data.GetMaxPetLevelCount() < level) data.SetMaxPetLevelCount(level);
    OnPetUpgrade.Raise();
}

void QuestManager::PlayerUpgrade() {
    const std::int32_t level = PlayerProgress::Instance().CurLevel.GetValue();
    if (Data().GetQuestMaxPlayerLevel() < level) Data().SetQuestMaxPlayerLevel(level);
    OnPlayerUpgrade.Raise();
}

void QuestManager::PassMission() {
    QuestData& data = Data();
    PlayerProgress& progress = PlayerProgress::Instance();
    // The best mission is already recorded (BestMission, before this report).
    const std::int32_t mission = progress.CurMission.GetValue();
    if (mission == ConfigTables::Get().LastMission()) {
        // The best time is the shortest: 0 means no record yet.
        const float spent = progress.SpendSecond.GetValue();
        const float best = data.GetBestPassTime();
        // A first run of 95 s is stored, a later one of 80 s replaces it, and one of 120 s leaves
        // 80. A time of 0 is not taken, since it would read as no record.
        if (spent > 0.f && (best <= 0.f || spent < best)) data.SetBestPassTime(spent);
    }
    // Raised for every passed mission, not only for the last one.
    OnPassMission.Raise();
}

void QuestManager::GetPet(std::int32_t petId) {
    (void)petId;
    OnGetPet.Raise();
}

void QuestManager::OpenAdBox() {
    AddOne(Data().TodayOpenAdBoxCount);
    OnOpenAdBox.Raise();
}

void QuestManager::RotateWheel() {
    AddOne(Data().TodayRotateWheelCount);
    OnRotateWheel.Raise();
}

// ---- Quests

bool QuestManager::ClaimQuest(std::int32_t id) { return activeQuests_.At(id)->Claim(); }

void QuestManager::ClaimFromTip(std::int32_t id) {
    // The banner may still be up after its quest has left the list, so a missing id is an expected
    // case here and is logged.
    Quest* quest = FindQuest(id);
    if (quest == nullptr) {
        Dbg::LogErrorFormat("QuestManager: the banner's quest {0} is not live; nothing claimed", id);
        return;
    }
    quest->Claim();
}

void QuestManager::QuestComplete(std::int32_t id) {
    // Counted before the event, so listeners already see the new number.
    ++completedCount_;
    OnQuestComplete.Raise();
    const Quest* quest = FindQuest(id);
    if (quest != nullptr && quest->IsDaily()) {
        // The id is listed before OnDailyComplete is raised, so its listeners find this quest
        // among today's completed ones; the check keeps an id from being listed twice.
        if (!Data().TodayCompleteDailyIds.Contains(id)) Data().TodayCompleteDailyIds.Add(id);
        OnDailyComplete.Raise();
    }
}

void QuestManager::TellTipsCompleted(std::int32_t id) { quest_tips::QuestCompleted(id); }

void QuestManager::QuestClaimed(std::int32_t id) {
    // Destroys the quests set aside by earlier claims. The quest being claimed now has to stay
    // alive a little longer, because its own Claim called this method and is still running.
    retired_.clear();
    // Takes the claimed quest out of the completed ones; the lower bound keeps the count from
    // going below 0.
    completedCount_ = std::max(0, completedCount_ - 1);
    OnQuestClaimed.Raise();

    Quest& quest = *activeQuests_.At(id);
    QuestData& data = Data();
    const bool daily = quest.IsDaily();
    auto& byTrigger = daily ? activeDaily_ : activeNormal_;
    std::deque<QuestInfo>* chain = (daily ? data.dailyQueues : data.mainQueues).Find(quest.TriggerType());
    // The claimed quest is itself still at the front of its chain, so a size of 1 means that
    // nothing follows it.
    const bool lastOfChain = chain == nullptr || chain->size() < 2;

    if (lastOfChain) {
        activeQuests_.Remove(id);
        data.SetQuestClaimed(id);
        if (daily) {
            // Only a finished daily quest leaves its trigger list and its row; Hide also stops its
            // step from listening.
            byTrigger.Remove(quest.TriggerType());
            quest.Hide();
            Retire(quest);
        }
        // The last main quest stays listed, shown as claimed.
        quest_tips::QuestClaimed(id);
        return;
    }

    byTrigger.Remove(quest.TriggerType());
    // At least two rows are present here, so front() still exists after the pop. A chain of three
    // shrinks to two, then to one, and the claim after that takes the branch above.
    chain->pop_front();
    Quest* next = CreateQuest(chain->front());
    if (next != nullptr) {
        // The row goes straight to the next quest and keeps its hidden-callback, which is copied
        // for the call because binding overwrites the stored one.
        if (QuestDisplay* row = quest.Display()) next->BindDisplay(*row, row->OnHidden());
        byTrigger.Add(next->TriggerType(), next);
    }
    activeQuests_.Remove(id);
    quest.Step().Unregister();
    data.SetQuestClaimed(id);
    Retire(quest);
    // Started last, when the old quest is unlisted and its step no longer listens. If the new one
    // is already at its target, it completes here.
    if (next != nullptr) next->Start();
    quest_tips::QuestClaimed(id);
}

void QuestManager::Retire(Quest& quest) {
    auto it = std::find_if(owned_.begin(), owned_.end(), [&](const auto& owned) { return owned.get() == &quest; });
    if (it == owned_.end()) return;
    // Only the ownership moves; the Quest object stays at its address, so the reference held by
    // the caller remains valid.
    retired_.push_back(std::move(*it));
    owned_.erase(it);
}

}  // namespace bloomhold
