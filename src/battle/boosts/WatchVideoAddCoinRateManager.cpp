/*
 * Runs two video boosts, extra coins and speed-up, as countdowns derived from stored watch times.
 * Each Calculate method works out the time left, switches its boost on and starts a routine that
 * switches it off at zero. ReloadMission ends both early. Listeners of OnAddCoinRateChanged are
 * told after the state has been updated.
 */
#include "battle/boosts/WatchVideoAddCoinRateManager.h"

#include <algorithm>

#include "battle/skills/SkillManager.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold {

namespace {

// Seconds since `since`; a clock now earlier than `since` counts as none.
float SecondsSince(engine::DateTime since) {
    return static_cast<float>(std::max(0.0, engine::WallClock::NowLocal().TotalSecondsSince(since)));
}

}  // namespace

void WatchVideoAddCoinRateManager::Start() {
    CalculateAddCoinState();
    CalculateSpeedUpState();
}

void WatchVideoAddCoinRateManager::CalculateAddCoinState() {
    if (!GuideProgress::Instance().IsRebornUnlocked()) return;
    const GameConfig& config = ConfigTables::Get().gameConfig;
    const float elapsed = SecondsSince(PlayerProgress::Instance().LastWatchVideoAddCoinTime.GetValue());
    // With a duration of 600 and 200 seconds elapsed, 400 remain. Past the duration no countdown
    // starts, but the event is still raised.
    if (elapsed <= config.addCoinDurtaion) {
        // The old countdown must stop first, or two routines would both subtract from
        // addCoinLeftTime and the boost would end early.
        StopRoutine(coinCountdown_);
        GameSession::Instance().videoCoinRate = config.addCoinRate1;
        addCoinLeftTime = config.addCoinDurtaion - elapsed;
        coinCountdown_ = StartRoutine(CoinCountdown());
    }
    OnAddCoinRateChanged.Raise();
}

engine::Routine WatchVideoAddCoinRateManager::CoinCountdown() {
    while (addCoinLeftTime > 0.0f) {
        // Time goes in whole seconds: 2.5 left takes three waits and ends at -0.5.
        co_await engine::WaitRealSeconds(1.0);
        addCoinLeftTime -= 1.0f;
    }
    addCoinRate = 0.0f;
    GameSession::Instance().videoCoinRate = 0.0f;
    OnAddCoinRateChanged.Raise();
}

void WatchVideoAddCoinRateManager::CalculateSpeedUpState() {
    if (!GuideProgress::Instance().IsRebornUnlocked()) return;
    const GameConfig& config = ConfigTables::Get().gameConfig;
    const float elapsed = SecondsSince(PlayerProgress::Instance().LastWatchVideoSpeedUpTime.GetValue());
    if (elapsed <= config.speedupDuration) {
        StopRoutine(speedUpCountdown_);
        // The effect is applied only on the way from off to on; a renewal just restarts the
        // countdown, so one UnApply is enough to undo it.
        if (!isSpeedUp_) {
            isSpeedUp_ = true;
            if (auto skills = SkillManager::Instance()) skills->Apply(SkillEffectType::SpeedUp, config.speedupRate);
        }
        speedUpLeftTime = config.speedupDuration - elapsed;
        speedUpCountdown_ = StartRoutine(SpeedUpCountdown());
    }
    OnAddCoinRateChanged.Raise();
}

engine::Routine WatchVideoAddCoinRateManager::SpeedUpCountdown() {
    while (speedUpLeftTime > 0.0f) {
        co_await engine::WaitRealSeconds(1.0);
        speedUpLeftTime -= 1.0f;
    }
    isSpeedUp_ = false;
    if (auto skills = SkillManager::Instance())
        skills->UnApply(SkillEffectType::SpeedUp, ConfigTables::Get().gameConfig.speedupRate);
    OnAddCoinRateChanged.Raise();
}

void WatchVideoAddCoinRateManager::ReloadMission() {
    // Stopped before the speed-up is undone below, so that its countdown cannot undo it a second
    // time.
    StopAllRoutines();
    GameSession::Instance().videoCoinRate = 0.0f;
    if (isSpeedUp_) {
        if (auto skills = SkillManager::Instance())
            skills->UnApply(SkillEffectType::SpeedUp, ConfigTables::Get().gameConfig.speedupRate);
        isSpeedUp_ = false;
    }
    PlayerProgress& progress = PlayerProgress::Instance();
    // The earliest date lies far beyond either duration, so a later Calculate call does not bring
    // the cancelled boost back.
    progress.LastWatchVideoAddCoinTime.SetValue(engine::DateTime::MinValue());
    progress.LastWatchVideoSpeedUpTime.SetValue(engine::DateTime::MinValue());
    addCoinRate = 0.0f;
    addCoinLeftTime = 0.0f;
    speedUpLeftTime = 0.0f;
    OnAddCoinRateChanged.Raise();
}

}  // namespace bloomhold
