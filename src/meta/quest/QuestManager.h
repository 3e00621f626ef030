#pragma once
// QuestManager: the single quest manager of the scene. It holds the live quests, takes the
// game's progress reports, brings the quest store's counters up to date and raises one event
// per kind of progress; each live quest's step listens to the event of its trigger type.
//
// - Start-up: at the end of its first frame it loads the quest store (today's daily set, the
//   chains) and makes a live quest of every chain's head, main chains first; once per run.
// - Reports come from the battle (kills, mission clears, rebirths: BattleHooks), the stores
//   (coins, diamonds, stars, new pets: StoreHooks::questGains), the pets (upgrades: PetHooks) and the
//   meta screens (hero upgrades, ad-store boxes, wheel spins) by direct call. The quest-complete
//   banner's claim arrives through ScreenHooks::questClaims; every completion and claim raises
//   QuestsChanged (ScreenHooks::questNews: the main screen's red points) and tells the tips. The quest gate
//   (GuideProgress::IsQuestUnlocked) holds back the quest counts, today's kill, boss, rebirth,
//   coin, diamond and pet-upgrade counts and the kills of today's targets, with their events;
//   lifetime totals, highest values, today's boxes and spins always advance.
// - Live quests: ActiveQuests by id; NormalQuests and DailyQuests by trigger name, in the order
//   added. Only a chain's head is live; claiming it makes the next row of the chain live (it
//   takes over the quest row, and completes at once when its target is already met). The last
//   quest of a main chain stays in NormalQuests, shown as claimed; the last of a daily chain
//   hides its row.
// - CompletedCount: quests completed and not yet claimed (rebuilt from the stored states at
//   each start); the quest button's red point shows while it is above 0.
// Main thread only; events are raised synchronously from the report.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/hooks/IBattleQuests.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "foundation/core/SingletonComponent.h"
#include "foundation/stores/IClaimableQuests.h"
#include "foundation/stores/IQuestGains.h"
#include "foundation/tables/OrderedMap.h"
#include "screens/hooks/IQuestClaims.h"
#include "screens/hooks/IQuestNews.h"
#include "meta/quest/Quest.h"

namespace bloomhold {

class QuestManager final : public SingletonComponent<QuestManager>,
                           public IBattleQuests,
                           public IQuestGains,
                           public IClaimableQuests,
                           public IQuestClaims,
                           public IQuestNews {
public:
    // ---- Events, raised after the counters they report have moved.
    engine::Event<> OnKillBoss;
    engine::Event<> OnKillEnemy;
    engine::Event<> OnReborn;
    engine::Event<> OnGetCoin;
    engine::Event<> OnGetDiamond;
    engine::Event<> OnPetUpgrade;
    engine::Event<> OnPassMission;
    engine::Event<> OnPlayerUpgrade;
    engine::Event<> OnGetPet;
    engine::Event<> OnKillMaxBoss;
    engine::Event<> OnKillRandomEnemy;
    engine::Event<> OnOpenAdBox;
    engine::Event<> OnRotateWheel;
    engine::Event<> OnDailyComplete;
    engine::Event<> OnQuestComplete;
    engine::Event<> OnQuestClaimed;

    // ---- Progress reports.
    // A zombie died (its EnemyInfo id); a boss (enemyType 2) counts as KillBoss as well, today's
    // target zombie as KillRandomEnemy.
    void KillEnemy(std::int32_t enemyId) override;
    void KillBoss(std::int32_t enemyId);
    void KillMaxBoss();
    void KillRandomEnemy();
    // A rebirth was taken.
    void ReloadMission() override;
    // Big-number amounts actually added.
    void GetCoin(const std::string& amount) override;
    void GetDiamond(const std::string& amount) override;
    void GetStar(const std::string& amount) override;
    void PetUpgrade(std::int32_t petId) override;
    // The hero's attack level changed ("CurLevel").
    void PlayerUpgrade();
    // A mission was cleared ("CurMission" is the mission cleared; the best mission is already
    // recorded by BestMission): the last mission's clear time may become the best pass time.
    void PassMission() override;
    void GetPet(std::int32_t petId) override;
    void OpenAdBox();
    void RotateWheel();

    // ---- Quests.
    // Claims the live quest `id`; a missing-key error when none is live; false when it is not
    // completed.
    bool ClaimQuest(std::int32_t id);
    // True once the quests are built (the end of the first frame).
    bool IsLoaded() const { return loaded_; }
    std::int32_t CompletedCount() const { return completedCount_; }
    // The quest button's red point: CompletedCount.
    std::int32_t ClaimableQuestCount() const override { return completedCount_; }
    // The live quest `id`, or nullptr.
    Quest* FindQuest(std::int32_t id) const;
    const OrderedMap<std::int32_t, Quest*>& ActiveQuests() const { return activeQuests_; }
    const OrderedMap<std::string, Quest*>& NormalQuests() const { return activeNormal_; }
    const OrderedMap<std::string, Quest*>& DailyQuests() const { return activeDaily_; }

    // ---- Called by Quest only.
    void QuestComplete(std::int32_t id);
    void QuestClaimed(std::int32_t id);
    void CountRestoredCompletion() { ++completedCount_; }
    void TellTipsCompleted(std::int32_t id);

    // Loads the quest store and builds the live quests now (the start-up routine's work);
    // a second call does nothing.
    void LoadQuests();

    // The banner's claim: a quest no longer live is logged, never thrown.
    void ClaimFromTip(std::int32_t id) override;
    // Raised after OnQuestComplete and after OnQuestClaimed.
    engine::Event<>& QuestsChanged() override { return questsChanged_; }

protected:
    void Init() override;
    void Start() override;

private:
    engine::Routine LoadAfterFirstFrame();
    void BuildQuests(bool daily);
    Quest* CreateQuest(const QuestInfo& row);
    void Retire(Quest& quest);
    static bool GateOpen();

    bool loaded_ = false;
    std::int32_t completedCount_ = 0;
    std::vector<std::unique_ptr<Quest>> owned_;
    std::vector<std::unique_ptr<Quest>> retired_;  // kept until the next claim: a claim may come from its own quest
    OrderedMap<std::int32_t, Quest*> activeQuests_{"live quests by id"};
    OrderedMap<std::string, Quest*> activeNormal_{"live main quests by trigger"};
    OrderedMap<std::string, Quest*> activeDaily_{"live daily quests by trigger"};
    std::vector<engine::ScopedSubscription> reports_;
    engine::Event<> questsChanged_;
};

}  // namespace bloomhold
