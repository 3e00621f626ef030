// The game controller's mission cycle: the clear of a won mission, the background changes,
// the failure sequence of a lost boss fight, the rebirth chain and the play and offline
// clocks with the rating prompts at their missions.
#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "battle/controller/GameController.h"
#include "battle/boosts/WatchVideoAddCoinRateManager.h"
#include "battle/controller/PlayClock.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hooks/BattleHooks.h"
#include "battle/hooks/BattleSound.h"
#include "battle/hooks/PlatformCalls.h"
#include "battle/records/BestMission.h"
#include "battle/util/ProfileScope.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/WallClock.h"
#include "foundation/fight/FightStateHub.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/pools/ResourceLoader.h"
#include "foundation/pools/SpriteAssets.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/SkillBook.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"

namespace bloomhold {

namespace {

// Shorthands for the singletons used below. Each call asks for the instance again, so no reference
// is held from one call to the next.
PlayerProgress& Progress() { return PlayerProgress::Instance(); }
GuideProgress& Guides() { return GuideProgress::Instance(); }
BattleHooks& Hooks() { return BattleHooks::Instance(); }
engine::Ref<UIManager> UI() { return UIManager::Instance(); }
bool HasKey(std::string_view key) { return engine::Prefs::Current().HasKey(key); }

// Does nothing when the animator reference is empty, so the sequences below keep running their
// timed steps without that scene part.
void SetObjectOf(const engine::Ref<engine::Animator>& animator, bool active) {
    if (engine::Animator* a = animator.Get()) a->gameObject().SetActive(active);
}

void Trigger(const engine::Ref<engine::Animator>& animator, std::string_view trigger) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}

// The background row that holds at `mission`: the highest unlockMission at or below it.
const BGInfo* BackgroundFor(std::int32_t mission) {
    const BGInfo* best = nullptr;
    for (const auto& [unlockMission, row] : ConfigTables::Get().bgInfos)
        if (unlockMission <= mission && (best == nullptr || unlockMission > best->unlockMission)) best = &row;
    return best;
}

}  // namespace

bool GameController::CanShowNewChartRemind() {
    // One new entry in either list, enemies or players, is enough.
    return Progress().NewUnlockEnemyIds.Count() >= 1 || Progress().NewUnlockPlayerIds.Count() > 0;
}

// ---------------------------------------------------------------------------------------
// Clear

void GameController::CheckClear() {
    // With an unannounced bestiary entry the window is shown instead of clearing: no reward is
    // made and the mission doesn't advance until Clear itself runs.
    if (CanShowNewChartRemind()) {
        UI()->ShowWindow(WindowName::NewChartWindow);
        return;
    }
    Clear();
}

void GameController::Clear() {
    ProfileScope sample("GameController:Clear");
    // Books the time since the last booking before anything else, so the seconds of this fight are
    // in the total when the mission advances.
    CalculatePlayTime();
    // Kept in a local because AdvanceMission changes the stored value further down; the reward,
    // the record and the rating check all concern the mission just won.
    const std::int32_t mission = Progress().CurMission.GetValue();
    const MissionInfo& row = ConfigTables::Get().missionInfos.At(mission);
    if (IDropMaker* drops = refs_.drops.Get()) drops->CreateBullets(row.rewardBullet);
    BestMission::RecordClear(mission);
    if (IBattleQuests* quests = Hooks().quests.Get()) quests->PassMission();
    if (mission == 15 && Guides().IsRebornUnlocked() && Hooks().CanShowRateWindow(1)) ShowRateWindow(1);
    if (IEmotions* emotions = refs_.emotions.Get()) emotions->PassMission();
    GameSession::Instance().isRetriedByVideo = false;
    // The last mission has no successor: the stored mission stays where it is and no new fight
    // begins, but the hub still gets its Clear broadcast.
    if (mission == ConfigTables::Get().LastMission()) {
        UI()->ShowWindow(WindowName::PassWindow);
        FightStateHub::Instance().Clear();
        return;
    }
    // Advance comes before the broadcast and the background lookup, so both see the new mission.
    // Clearing mission 10 makes TryChangeBackground look for a row with key 11.
    Progress().AdvanceMission();
    FightStateHub::Instance().Clear();
    // The next fight starts exactly once: here at once when the background stays, or at the end of
    // ChangeBackgroundRoutine when it changes.
    if (!TryChangeBackground()) FightBegin();
}

void GameController::ShowRateWindow(std::int32_t position) {
    if (IRatePrompt* prompt = Hooks().rate.Get()) prompt->SetRatePos(position);
    UI()->ShowWindow(WindowName::RateWindow);
}

void GameController::CheckRateWindow() {
    const std::int32_t mission = Progress().CurMission.GetValue();
    if (mission != 71 && mission != 155 && mission != 201 && mission != 251) return;
    // The mission number doubles as the prompt's position here, whereas Clear uses position 1 for
    // its prompt at mission 15.
    if (Hooks().CanShowRateWindow(mission)) ShowRateWindow(mission);
}

// ---------------------------------------------------------------------------------------
// Backgrounds

void GameController::RefreshBackground() {
    // Takes the row in force at the stored mission, so it also works in the middle of a
    // background's range, where the exact lookup of TryChangeBackground finds nothing.
    if (const BGInfo* row = BackgroundFor(Progress().CurMission.GetValue())) LoadBackground(row->path);
}

bool GameController::TryChangeBackground() {
    // An exact key match: only the mission that unlocks a background starts the curtain. True
    // tells the caller that the routine has taken over the start of the fight.
    const BGInfo* row = ConfigTables::Get().bgInfos.Find(Progress().CurMission.GetValue());
    if (row == nullptr) return false;
    StartRoutine(ChangeBackgroundRoutine(row->path));
    return true;
}

// The path is taken by value because the coroutine outlives the call that starts it; its own copy
// stays valid across the waits.
engine::Routine GameController::ChangeBackgroundRoutine(std::string path) {
    SetObjectOf(refs_.changeBgAni, true);
    Trigger(refs_.changeBgAni, "in");
    co_await engine::WaitSeconds(refs_.bgBlackInClip);
    // The picture is swapped between the two curtain clips, once the wait for the closing clip is
    // over, so the player doesn't see the change.
    LoadBackground(path);
    Trigger(refs_.changeBgAni, "out");
    co_await engine::WaitSeconds(refs_.bgBlackOutClip);
    SetObjectOf(refs_.changeBgAni, false);
    FightBegin();
}

void GameController::ResetBackground() {
    // Uses the fixed key 1, not the stored mission: during a rebirth this runs before
    // ReloadMission, while the mission being left is still stored.
    if (const BGInfo* row = ConfigTables::Get().bgInfos.Find(1)) LoadBackground(row->path);
    SetGardenDestroyed(false);
}

// A missing renderer or a sprite that fails to load leaves the previous background in place.
void GameController::LoadBackground(const std::string& path) {
    engine::SpriteRenderer* renderer = refs_.bgSprite.Get();
    if (renderer == nullptr) return;
    // Not cached: a background is shown for many missions and replaced rarely.
    if (auto sprite = ResourceLoader::LoadAsset<engine::Sprite>(path, false)) renderer->SetSprite(std::move(sprite));
}

// ---------------------------------------------------------------------------------------
// Failure

engine::Routine GameController::FightFailedRoutine(float delay) {
    // The two waits add up to 1.75 times the delay. With a delay of 2, the destroyed garden
    // appears after 1.5 s and the failure handling follows at 3.5 s.
    co_await engine::WaitRealSeconds(0.75 * delay);
    SetGardenDestroyed(true);
    co_await engine::WaitRealSeconds(delay);
    // Read after the waits, so everything below uses the mission stored at that moment, not the
    // one at the start of the routine.
    const std::int32_t mission = Progress().CurMission.GetValue();
    if (!Guides().IsRebornUnlocked() && mission > 19) Hooks().CheckGuideTrigger("firstFailAfterMission20", 0);
    // Mission 0 gets the dying guide in place of the failed screen; every other mission swaps the
    // fight window for it.
    if (mission != 0) {
        UI()->HideWindow(WindowName::FightWindow);
        UI()->ShowWindow(WindowName::FightFailedWindow);
        if (Guides().GuidedReborn.GetValue() && mission <= 200)
            platform_calls::LogEvent("bloomhold_qv_defeat_lv" + CommonUtil::ToFourDigits(mission));
    } else {
        TriggerDyingGuide();
    }
    Progress().LastFailMission.SetValue(mission);
    platform_calls::ShowInterstitial(2);
}

// ---------------------------------------------------------------------------------------
// Rebirth

void GameController::StartReborn() {
    // A full memory collection has no counterpart here: every object frees itself.
    SetObjectOf(refs_.dyingAni, false);
    // The object must be active before its trigger is set further down, since an inactive animator
    // doesn't play.
    SetObjectOf(refs_.rebornAni, true);
    EnemyManager::Instance()->ClearEnemy();
    Trigger(refs_.rebornAni, "show");
    PlayBattleSound("reborn");
    // The chain runs on clip lengths: RebornIng follows after rebornShowClip, then
    // PlayRebornHideAni, then RebornEnd after rebornHideClip. A length that differs from the real
    // clip cuts it short or leaves a gap.
    Invoke("RebornIng", [this] { RebornIng(); }, refs_.rebornShowClip);
}

void GameController::RebornIng() {
    // The count goes up only in ReloadMission, so adding 1 gives the number of the rebirth now
    // running: a stored 0 means the first.
    if (Progress().CurMission.GetValue() > 0 &&
        Hooks().CheckGuideTrigger("rebornIng", Progress().ReloadMissionCount.GetValue() + 1))
        return;  // the guide step calls PlayRebornHideAni when it ends
    PlayRebornHideAni();
}

void GameController::PlayRebornHideAni() {
    Trigger(refs_.rebornAni, "hide");
    ResetBackground();
    Invoke("RebornEnd", [this] { RebornEnd(); }, refs_.rebornHideClip);
    if (IBattlePets* pets = refs_.pets.Get()) pets->HideAllPet();
    if (Progress().CurMission.GetValue() > 0) UI()->ShowWindow(WindowName::NewLiveRewardWindow);
}

void GameController::RebornEnd() {
    SetObjectOf(refs_.rebornAni, false);
    const std::int32_t mission = Progress().CurMission.GetValue();
    if (mission > 0) {
        const std::int32_t count = Progress().ReloadMissionCount.GetValue();
        // On the second rebirth (stored count 1) the trigger is skipped if the speed-up guide's
        // key already exists.
        if (!(count == 1 && HasKey("GuidedWatchAdSpeedUp"))) Hooks().CheckGuideTrigger("rebornEnd", count + 1);
        // At most one milestone trigger fires per rebirth, the lower one first. At mission 1800
        // with neither key stored, only the 400 trigger is checked; the 1700 one gets its turn
        // once the first key exists.
        if (!HasKey("rebornEndAfter400") && mission >= 401)
            Hooks().CheckGuideTrigger("rebornEndAfter400", 0);
        else if (!HasKey("rebornEndAfter1700") && mission >= 1701)
            Hooks().CheckGuideTrigger("rebornEndAfter1700", 0);
    }
    ReloadMission();
}

void GameController::ReloadMission() {
    // The mission and its cooldown row are taken before ResetForRebirth, because they belong to
    // the run that is ending.
    const std::int32_t mission = Progress().CurMission.GetValue();
    Progress().RebornCd.SetValue(ConfigTables::Get().missionInfos.At(mission).rebornCd);
    platform_calls::LogRebirth();
    SetGameStateValue(GameState::Idle);
    // Only rebirths from missions above 0 count; the guide triggers earlier in the chain rely on
    // this number.
    if (mission > 0) Progress().ReloadMissionCount.SetValue(Progress().ReloadMissionCount.GetValue() + 1);
    ResetPlayTime();
    Progress().ResetForRebirth();
    SkillBook::Instance().ResetSkills();
    if (IBattleQuests* quests = Hooks().quests.Get()) quests->ReloadMission();
    if (WatchVideoAddCoinRateManager* boosts = refs_.videoBoosts.Get()) boosts->ReloadMission();
    // Raised after the progress, skills, quests and boosts have been reset, so listeners find the
    // new run's values, and before Idle starts that run.
    OnReloadMission.Raise();
    Idle();
}

// ---------------------------------------------------------------------------------------
// Play and offline time

void GameController::CalculatePlayTime() {
    // Before the first Idle there is no valid start time; without this guard the span from the
    // default date would be added.
    if (!isInitialized_) return;
    const engine::DateTime now = engine::WallClock::NowLocal();
    const double elapsed = ElapsedSeconds(playTimeStart_, now);
    Progress().SpendSecond.SetValue(Progress().SpendSecond.GetValue() + static_cast<float>(elapsed));
    // Moving the start to now keeps the next call from counting the same seconds again.
    playTimeStart_ = now;
}

void GameController::ResetPlayTime() {
    playTimeStart_ = engine::WallClock::NowLocal();
    Progress().SpendSecond.SetValue(0.0f);
}

engine::Routine GameController::CountPlayTime() {
    while (true) {
        co_await engine::WaitRealSeconds(1.0);
        // The event goes out on the 181st one-second tick, then the count starts over at 0. The
        // loop has no end of its own and runs until its routine is stopped.
        if (++playTimeTicks_ >= kPlayTimeEventTicks) {
            platform_calls::LogEvent("bloomhold_qv_playtime");
            playTimeTicks_ = 0;
        }
    }
}

void GameController::TrackOfflineTime(bool paused) {
    const engine::DateTime now = engine::WallClock::NowLocal();
    if (paused) {
        Progress().LastPauseTime.SetValue(now);
        return;
    }
    // On resume the time since the stored pause is added to the seconds still waiting. With 14000
    // waiting and 600 away, the sum of 14600 is held at 14400.
    const double away = ElapsedSeconds(Progress().LastPauseTime.GetValue(), now);
    Progress().OfflineSeconds.SetValue(OfflineSecondsAfter(Progress().OfflineSeconds.GetValue(), away, kMaxOfflineSeconds));
}

}  // namespace bloomhold
