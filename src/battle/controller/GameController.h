#pragma once
// GameController: the driver of the battle. Before its first frame it prepares the process
// (log level, the loading screen, the login-day count, the online-time counter). When loading
// ends, GameStart sends a new player into the four tutorial fights (missions -3..0) and
// everyone else into the idle state of the stored mission. From then on it walks every
// mission through the fight states (Idle -> FightBegin -> FightSucceed / FightFailed ->
// Clear), showing the main and fight screens, firing the tutorial's triggers and calling the
// fight-state hub, whose broadcasts start and stop the enemy manager and the screens. Every
// physics step it turns the field's gravity by the phone's tilt.
//
// The same component clears missions, runs the failure and rebirth sequences, changes the
// backgrounds and keeps the play and offline time (the mission cycle, MissionCycle.cpp).
// Timing: the failure sequence, online and play time wait real time; the tutorial's 2 s
// start, the dying overlay, the rebirth steps and the background curtain wait game time.
// Elapsed play and offline time never go negative (a clock set back counts as 0).
// The single instance of its type; its scene parts are given at construction.

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "battle/drops/IDropMaker.h"
#include "battle/emotions/IEmotions.h"
#include "battle/pets/IBattlePets.h"
#include "foundation/core/Seam.h"
#include "foundation/core/SingletonComponent.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace bloomhold {

class SkillManager;
class WatchVideoAddCoinRateManager;

// The scene parts of the controller.
struct GameControllerRefs {
    engine::Ref<engine::Animator> rebornAni;    // triggers "show", "hide"
    engine::Ref<engine::Animator> dyingAni;     // the hero's dying overlay
    engine::Ref<engine::Animator> changeBgAni;  // the background curtain, triggers "in", "out"
    // Lengths in seconds of the clips that time the steps after them.
    float rebornShowClip = 1.0f;
    float rebornHideClip = 1.0f;
    float dyingAniClip = 1.0f;
    float bgBlackInClip = 0.5f;
    float bgBlackOutClip = 0.5f;
    engine::Ref<engine::GameObject> tempTr;  // default parent of spawned copies
    engine::Ref<engine::GameObject> coinTr;
    engine::Ref<engine::GameObject> diamondTr;
    float defaultGravity = 9.8f;
    float maxAngle = 60.0f;  // degrees, in (0, 90)
    engine::Ref<engine::SpriteRenderer> bgSprite;
    engine::Ref<engine::GameObject> objGardenDestroy;
    // The battle parts it calls; built after it, so the builder installs them afterwards.
    // Empty: that call does nothing.
    Seam<IBattlePets> pets;    // every pet removed, trial pets ended, pets hidden
    Seam<IDropMaker> drops;    // a cleared mission's reward beans
    Seam<IEmotions> emotions;  // Strive after a won boss mission; every clear counted
    engine::Ref<SkillManager> skills;  // the boss stop when a lost boss fight is retried
    engine::Ref<WatchVideoAddCoinRateManager> videoBoosts;  // a rebirth ends both boosts
};

class GameController : public SingletonComponent<GameController> {
public:
    GameController() = default;
    explicit GameController(GameControllerRefs refs) : refs_(std::move(refs)) {}

    // The stored mission is a boss mission: remainder 0 on division by 10 (0, 10, 20, ...).
    static bool IsBossMission();
    static bool IsBossMission(std::int32_t mission) { return mission % 10 == 0; }
    // World positions of the coin and diamond counters (targets of the fly-in effects).
    engine::Vec2 CoinPos() const;
    engine::Vec2 DiamondPos() const;
    // The bestiary has entries it has not announced yet.
    static bool CanShowNewChartRemind();

    // ---- Fight states.
    void GameStart();
    void Idle();
    void FightBegin();
    void FightSucceed();
    void FightFailed();
    void FightAgain();
    void PlayerDead();

    // ---- Mission cycle.
    void CheckClear();
    void Clear();
    void StartReborn();
    void RebornIng();
    void PlayRebornHideAni();
    void RebornEnd();
    void ReloadMission();
    void CalculatePlayTime();

    // Raised at the end of a mission reload.
    engine::Event<> OnReloadMission;

    // The first Idle has run (play-time tracking started).
    bool IsInitialized() const { return isInitialized_; }
    bool IsFirstIdle() const { return isFirstIdle_; }
    engine::DateTime PlayTimeStart() const { return playTimeStart_; }
    // Seconds between the hero's automatic shots in the tutorial fights (read by the gun).
    float PlayerAutoAtttackInterval = 0.0f;
    // The last reading in the field's plane, then the gravity direction; its angle from down.
    engine::Vec2 Acceleration() const { return acceleration_; }
    float TiltAngle() const { return tiltAngle_; }
    engine::Vec2 MaxGravityDir() const { return maxGravityDir_; }
    std::int32_t PlayTimeTicks() const { return playTimeTicks_; }
    // Set at Idle when the previous fight was a lost boss fight; the failed screen reads and
    // clears it.
    bool isFightBossFailed = false;

    const GameControllerRefs& Refs() const { return refs_; }
    // The builder installs the seams to parts built after the controller.
    GameControllerRefs& Refs() { return refs_; }

    static constexpr std::int32_t kMaxOfflineSeconds = 14400;
    static constexpr std::int32_t kPlayTimeEventTicks = 181;

protected:
    void Init() override;
    void Start() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void StartGuideFight();
    void CountLoginDay();
    void OnDyingAniEnd();
    void TriggerDyingGuide();
    void CheckRateWindow();
    void ShowRateWindow(std::int32_t position);
    bool TryChangeBackground();
    void RefreshBackground();
    void ResetBackground();
    void LoadBackground(const std::string& path);
    void ResetPlayTime();
    void TrackOfflineTime(bool paused);
    void SetGardenDestroyed(bool shown);
    void ApplyTilt();
    engine::Routine CountOnlineTime();
    engine::Routine CountPlayTime();
    engine::Routine FightFailedRoutine(float delay);
    engine::Routine ChangeBackgroundRoutine(std::string path);

    GameControllerRefs refs_;
    engine::Vec2 maxGravityDir_{};
    bool isInitialized_ = false;
    bool isFirstIdle_ = true;
    engine::DateTime playTimeStart_{};
    engine::Vec2 acceleration_{0.0f, -1.0f};
    float tiltAngle_ = 0.0f;
    std::int32_t playTimeTicks_ = 0;
    engine::RoutineHandle failedRoutine_;
    engine::RoutineHandle playTimeRoutine_;
};

}  // namespace bloomhold
