// The game controller's start-up, fight states, tilt gravity and app pause/quit handling.
// The mission cycle (clear, failure, rebirth, backgrounds, play and offline time) is in
// MissionCycle.cpp.
#include "battle/controller/GameController.h"

#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "battle/controller/TiltGravity.h"
#include "battle/hooks/BattleHooks.h"
#include "battle/hooks/BattleSound.h"
#include "battle/hooks/IMainWindowExtra.h"
#include "battle/hooks/PlatformCalls.h"
#include "battle/skills/SkillManager.h"
#include "battle/util/ProfileScope.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/WallClock.h"
#include "foundation/fight/FightStateHub.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/core/Singleton.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/ResourceLoader.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/QuestData.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/DateRandomUtil.h"

namespace bloomhold {

namespace {

PlayerProgress& Progress() { return PlayerProgress::Instance(); }
GuideProgress& Guides() { return GuideProgress::Instance(); }
BattleHooks& Hooks() { return BattleHooks::Instance(); }
FightStateHub& Hub() { return FightStateHub::Instance(); }
engine::Ref<UIManager> UI() { return UIManager::Instance(); }

// 1 / shots per second of the tutorial fight `mission` (-3..0); nothing for other missions.
std::optional<float> TutorialAttackInterval(std::int32_t mission) {
    const GameConfig& config = ConfigTables::Get().gameConfig;
    // Shots per second; a configured 4 gives an interval of 1 / 4 = 0.25 seconds.
    int speed = 0;
    switch (mission) {
        case -3: speed = config.playerAutoAttackSpeed1; break;
        case -2: speed = config.playerAutoAttackSpeed2; break;
        case -1: speed = config.playerAutoAttackSpeed3; break;
        case 0: speed = config.playerAutoAttackSpeed4; break;
        default: return std::nullopt;
    }
    if (speed <= 0) {
        // A zero rate would stop the tutorial hero for good; fire once a second instead.
        Dbg::LogErrorFormat("GameConfig playerAutoAttackSpeed of mission {0} is {1}, using 1", mission, speed);
        speed = 1;
    }
    return 1.0f / static_cast<float>(speed);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Properties

bool GameController::IsBossMission() { return IsBossMission(Progress().CurMission.GetValue()); }

// Falls back to the origin when the scene gave no coin counter; DiamondPos does the same.
engine::Vec2 GameController::CoinPos() const {
    const engine::GameObject* tr = refs_.coinTr.Get();
    return tr != nullptr ? tr->transform().Position().xy() : engine::Vec2{};
}

engine::Vec2 GameController::DiamondPos() const {
    const engine::GameObject* tr = refs_.diamondTr.Get();
    return tr != nullptr ? tr->transform().Position().xy() : engine::Vec2{};
}

// ---------------------------------------------------------------------------------------
// Creation and the first frame

void GameController::Init() {
    SingletonComponent<GameController>::Init();
    // Worked out once here because ApplyTilt needs it on each physics step.
    maxGravityDir_ = MaxGravityDirection(refs_.maxAngle);
    ResourceLoader::SetDefaultParent(refs_.tempTr.Get());
}

void GameController::Start() {
    // The frame pace is the backend's (60 frames per second on the desktop, the driven clock
    // headless); there is nothing to ask for here.
    Dbg::SetEnableProfile(false);
    Dbg::SetDebugLevel(Dbg::DEBUGLEVEL::ERROR);
    // The level holds for this engine's life; the next engine of the process starts from the
    // logger's own start again (tests build many).
    detail::RegisterSingletonReset(+[] { Dbg::SetDebugLevel(Dbg::DEBUGLEVEL::DEBUG); });
    UI()->ShowWindow(WindowName::LoadingWindow);
    CountLoginDay();
    StartRoutine(CountOnlineTime());
}

// Counts distinct days with a start, not starts and not days in a row. On day 20000 the first
// start finds no "LoginIn_20000", writes it and raises the count by one; a second start that day
// returns early.
void GameController::CountLoginDay() {
    const std::string key = "LoginIn_" + std::to_string(DateRandomUtil::DaysSinceEpoch());
    engine::PreferenceStore& store = engine::Prefs::Current();
    if (store.HasKey(key)) return;
    store.SetInt(key, 1);
    Progress().LoginDayCount.SetValue(Progress().LoginDayCount.GetValue() + 1);
}

// Runs from Start on, apart from the play time that begins with the first Idle. It adds after each
// full second, so a last part of a second is not counted.
engine::Routine GameController::CountOnlineTime() {
    while (true) {
        co_await engine::WaitRealSeconds(1.0);
        Progress().OnlineTime.SetValue(Progress().OnlineTime.GetValue() + 1.0f);
    }
}

// ---------------------------------------------------------------------------------------
// Fight states

void GameController::GameStart() {
    platform_calls::QueryAttributionStatus();
    // The tutorial fight needs both an empty quest record and an unset flag. The flag is set
    // before the fight starts, so a player who quits midway is not sent through this branch again.
    if (QuestData::Instance().GetQuestMaxMission() == 0 && !Guides().GuidedFight.GetValue()) {
        Guides().GuidedFight.SetValue(true);
        StartGuideFight();
        return;
    }
    if (Progress().CurMission.GetValue() < 1) {
        // A tutorial left unfinished starts over at the first real mission.
        Progress().CurLevel.SetValue(1);
        // Must be set before Idle, which reads the mission to choose between the delayed tutorial
        // start and a direct one.
        Progress().CurMission.SetValue(1);
        if (IBattlePets* pets = refs_.pets.Get()) pets->DestroyAllPet();
    }
    Idle();
    if (IBattlePets* pets = refs_.pets.Get(); pets != nullptr && Progress().CurMission.GetValue() > 0)
        pets->DestoryAllTempPet(true);
}

void GameController::StartGuideFight() {
    // The tutorial fights are numbered -3 to 0, below the first real mission, 1; this is the
    // lowest of them.
    Progress().CurMission.SetValue(-3);
    Idle();
}

// Settles the screen between fights and decides how the next begins: a lost boss fight shows the
// failure window and begins nothing here, a tutorial mission begins after two seconds, any other
// mission begins at once.
void GameController::Idle() {
    ProfileScope sample("GameController:Idle");
    RefreshBackground();
    // Happens once, on the first Idle. Until then the pause and quit handlers do nothing, since
    // playTimeStart_ has not been taken.
    if (!isInitialized_) {
        isInitialized_ = true;
        playTimeStart_ = engine::WallClock::NowLocal();
        // Offline time is tracked only once the GuidedReborn flag is set; the pause and quit
        // handlers keep the same condition.
        if (Guides().GuidedReborn.GetValue()) TrackOfflineTime(false);
        playTimeRoutine_ = StartRoutine(CountPlayTime());
    }
    UI()->HideAll();
    UI()->ShowWindow(WindowName::MainWindow);
    // Read before the broadcast below replaces the stored state of the previous fight.
    isFightBossFailed = IsBossMission() && GetGameStateValue() == GameState::Failed;
    Hub().Idle();
    CheckRateWindow();
    const std::int32_t mission = Progress().CurMission.GetValue();
    // The flag falls only on an Idle at mission 1. After a tutorial at -3 it is still up, so the
    // "gameStart" guide waits for the first real mission.
    if (isFirstIdle_ && mission == 1) {
        Hooks().CheckGuideTrigger("gameStart", 0);
        Hooks().CheckGuideResume();
        isFirstIdle_ = false;
    }
    // Drops a delayed start left by an earlier Idle, so that two calls within two seconds do not
    // begin the fight twice.
    CancelInvoke("FightBegin");
    if (isFightBossFailed) {
        UI()->ShowWindow(WindowName::FightFailedWindow);
    } else if (mission < 1) {
        Invoke("FightBegin", [this] { FightBegin(); }, 2.0);
    } else {
        FightBegin();
    }
}

// Prepares a fight and announces it last: the garden view, attack interval, sound, guide triggers
// and fight window are all dealt with before the hub tells its listeners.
void GameController::FightBegin() {
    ProfileScope sample("GameController:FightBegin");
    SetGardenDestroyed(false);
    const std::int32_t mission = Progress().CurMission.GetValue();
    if (mission == 131 && !Guides().GuidedChart.GetValue()) {
        // The cast gives null when the main window is absent or lacks this interface; the guide is
        // triggered either way.
        if (auto* extra = dynamic_cast<IMainWindowExtra*>(UI()->GetWindow(WindowName::MainWindow))) extra->CheckHideExtra();
        Hooks().CheckGuideTrigger("guideChart", 0);
    }
    // Only missions -3 to 0 yield a value; on others PlayerAutoAtttackInterval keeps what it had.
    if (const std::optional<float> interval = TutorialAttackInterval(mission)) PlayerAutoAtttackInterval = *interval;
    if (IsBossMission(mission))
        PlayBattleSound("Bossappear" + std::to_string(DateRandomUtil::RandomRange(1, 3)));
    else
        PlayBattleSound("Zombieappear" + std::to_string(DateRandomUtil::RandomRange(1, 6)));
    Hooks().CheckGuideTrigger("missionBegin", mission);
    if (Guides().IsRebornUnlocked()) Hooks().CheckGuideTrigger("rebornedMissionBegin", mission);
    UI()->ShowWindow(WindowName::FightWindow);
    Hub().FightBegin();
}

void GameController::FightSucceed() {
    ProfileScope sample("GameController:FightSucceed");
    const std::int32_t mission = Progress().CurMission.GetValue();
    // Winning the last tutorial fight leads into the "dying" guide instead of a clear: the hub is
    // not told, the fight window stays and CheckClear does not run.
    if (mission == 0) {
        TriggerDyingGuide();
        return;
    }
    Hub().FightSucceed();
    UI()->HideWindow(WindowName::FightWindow);
    Hooks().CheckGuideTrigger("missionEnd", mission);
    if (IEmotions* emotions = refs_.emotions.Get(); emotions != nullptr && IsBossMission(mission)) emotions->ShowStrive();
    // Comes last, so the steps above all work with the mission number read at the top, whatever
    // the clear does to the progress.
    CheckClear();
}

void GameController::FightFailed() {
    // A second failure replaces the routine of the first, so at most one is running.
    failedRoutine_.Stop();
    failedRoutine_ = StartRoutine(FightFailedRoutine(2.0f));
    Hub().FightFailed();
}

// Resumes the fight without FightBegin's guide triggers, appearance sound or attack interval, and
// tells the hub of a retry rather than a new fight.
void GameController::FightAgain() {
    SetGardenDestroyed(false);
    UI()->ShowWindow(WindowName::FightWindow);
    Hub().FightAgain();
    if (SkillManager* skills = refs_.skills.Get()) skills->PlayBossStopAni(10.5f);
}

void GameController::PlayerDead() {
    if (engine::Animator* dying = refs_.dyingAni.Get()) dying->gameObject().SetActive(true);
    // Waits for the length given in dyingAniClip, then runs OnDyingAniEnd, which triggers the next
    // guide and removes the pets. The wait happens even if there is no animation object.
    Invoke("OnDyingAniEnd", [this] { OnDyingAniEnd(); }, refs_.dyingAniClip);
}

void GameController::OnDyingAniEnd() {
    Hooks().CheckGuideTrigger("deadBlack", 0);
    if (IBattlePets* pets = refs_.pets.Get()) pets->DestroyAllPet();
}

void GameController::TriggerDyingGuide() { Hooks().CheckGuideTrigger("dying", 0); }

void GameController::SetGardenDestroyed(bool shown) {
    if (engine::GameObject* garden = refs_.objGardenDestroy.Get()) garden->SetActive(shown);
}

// ---------------------------------------------------------------------------------------
// Tilt gravity

void GameController::FixedUpdate() { ApplyTilt(); }

// Turns the device's tilt into the direction in which things fall. The raw reading and its angle
// are stored even when no gravity results.
void GameController::ApplyTilt() {
    const engine::Vec3 reading = engine::Input::Acceleration();
    acceleration_ = reading.xy();
    tiltAngle_ = AngleFromDown(acceleration_);
    const std::optional<engine::Vec2> gravity = TiltGravity(acceleration_, refs_.maxAngle, refs_.defaultGravity, maxGravityDir_);
    // No value means the world keeps the gravity it already has.
    if (!gravity) return;
    // Replaces the raw reading with the direction really used: a gravity of (3, -4) is stored as
    // (0.6, -0.8), while the physics world gets the full vector.
    acceleration_ = gravity->Normalized();
    engine::PhysicsWorld::Current().SetGravity(*gravity);
}

// ---------------------------------------------------------------------------------------
// App pause, resume and quit

void GameController::OnApplicationPause(bool paused) {
    // Before the first Idle there is no start time to measure from. Later, a pause settles the
    // play time and a resume takes a new start: away from 10:10 to 10:30, the next stretch is
    // measured from 10:30, so those 20 minutes stay out.
    if (!isInitialized_) return;
    if (paused)
        CalculatePlayTime();
    else
        playTimeStart_ = engine::WallClock::NowLocal();
    if (Guides().GuidedReborn.GetValue()) TrackOfflineTime(paused);
}

void GameController::OnApplicationQuit() {
    if (!isInitialized_) return;
    // Quitting is handled like a pause, so the stretch since the last start or resume is settled
    // too.
    CalculatePlayTime();
    if (Guides().GuidedReborn.GetValue()) TrackOfflineTime(true);
}

}  // namespace bloomhold
