#pragma once
// GuideManager: runs the scripted tutorial. A guide is a numbered run of GuideInfo rows; it
// starts when the game reports one of its trigger keys (trigger type followed by the decimal
// value, "missionBegin3"). Each step shows a speech panel, then may run an operation, unlock
// functions and show a highlight overlay; the step ends on a press of the overlay's target (or,
// without an overlay, of the panel), or on the reward popup's claim for "rewardPet".
//
// Guide mode (a guide has the screen): every skeleton paused, IsGuiding() set, the dim mask up
// and the popups closed. A step with a delay leaves guide mode for that many real seconds
// before the next step; a part end leaves it until the next part's trigger; a successor row
// that has a trigger hides the mask and waits for it, still guiding.
// "CurGuideId" and "CurGuideStepId" are stored at each start and step; "CurGuideId" goes back
// to 0 only when a guide completes. CheckResumeGuide brings a stored guide back at its stored
// step when its first row allows resuming.
//
// Wiring: BuildGuideScene installs the first manager in the battle hooks' guide seam (trigger
// keys, resuming) and the platform hooks' one (whether a step runs); when a step begins the
// fight touch (refs' fightTouch, set by the game scene's builder) lets go of its press. The
// events themselves live in GuideSignals.
//
// A step's completion runs once: a second completion of the same step (a stale overlay press,
// a late claim) does nothing. A step whose overlay finds no window or button to point at (a
// stand-in overlay) logs one warning naming the guide, the step and the missing target, and
// ends on a press of its spot without waiting for anything else.
// While a step whose overlay aims at a window of the top layer is on screen (the rebirth
// offer), the tutorial sits above the top layer; otherwise right above the popups, below the
// top layer (the reward popup's claim stays pressable). Main thread only. Routines (delayed triggers, delay steps) run
// on the manager's own object, which stays active.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "battle/hooks/IGuideTriggers.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "foundation/core/SingletonComponent.h"
#include "foundation/tables/MetaRows.h"
#include "platform/hooks/IGuideState.h"

namespace engine {
class GameObject;
}

namespace bloomhold {

class FightTouch;
class GuidePlacePet;
class GuideWindow;
class TalkDisplay;

inline constexpr std::array<std::string_view, 25> kGuideOverlayNames = {
    "sliderToFight",   "clickToSpawnBean",   "clickPlayer",         "upgradePlayer",       "clickLeanSkill",
    "clickClosePlayer", "clickSkill",        "clickPlayerLight",    "clickReborn",         "clickPet",
    "switchPet",       "upgradePet",         "clickWheel",          "clickRotateWheel",    "clickAdStore",
    "clickReduceReborn", "clickOpenAdSpeedup", "clickWatchAdSpeedup", "openExtraBtn",       "clickChart",
    "clickFirstTimeTravel", "clickPetUpNew", "clickPetSelectNew",   "clickPetUpgradeNew_1", "clickPetUpgradeNew_2",
};
inline constexpr std::string_view kPlacePetOverlay = "placePet";

// The panels by posId 1..6.
inline constexpr std::array<std::string_view, 6> kGuideTalkNames = {
    "leftTalk", "rightTalk", "leftBottomTalk", "rightBottomTalk", "leftNoMaskTalk", "rightNoMaskTalk",
};

struct GuideManagerRefs {
    engine::Ref<engine::GameObject> guideMask;
    std::array<engine::Ref<TalkDisplay>, 6> talks;  // posId 1..6
    std::map<std::string, engine::Ref<GuideWindow>, std::less<>> overlays;  // by overlay name
    engine::Ref<GuidePlacePet> guidePlacePet;
    // Moves the tutorial above the top layer (true) or back right above the popups (false).
    std::function<void(bool)> coverTopWindows;
    // Lets go of its press when a step begins; the game scene's builder sets it once the
    // battle stands (empty: nothing to let go).
    engine::Ref<FightTouch> fightTouch;
};

// The game actions the tutorial's operations and end operations call. Defaults reach the
// real battle code (drops, skills, the game controller); tests may replace them.
struct GuideActions {
    std::function<void()> spawn6RedBean;
    std::function<void()> playRebornHideAni;
    std::function<void()> plantDead;
    std::function<void()> reborn;
    std::function<void(std::string_view, float)> applyPlayerSkill;
    std::function<void(std::string_view, float)> unApplyPlayerSkill;

    static GuideActions Game();
};

class GuideManager : public SingletonComponent<GuideManager>, public IGuideState, public IGuideTriggers {
public:
    static constexpr double kGuideSkillSeconds = 5.0;

    GuideManager() = default;
    explicit GuideManager(GuideManagerRefs refs) : refs_(std::move(refs)) {}

    // Starts the guide waiting for this key when it is not done; false for a key no pending
    // guide uses. Does not look at IsGuiding: another guide may start over a running one.
    bool CheckTrigger(const std::string& type, std::int32_t value) override;
    // CheckTrigger after `delay` seconds of game time.
    void DelayCheckTrigger(float delay, std::string type, std::int32_t value);
    void CheckResumeGuide() override;
    // Ends the step on screen (after its delay, if any). A completion handed out for a step
    // that is no longer on screen, or given a second time, does nothing.
    void NextStep();

    bool IsGuiding() const override { return isGuiding_; }
    void SetGuiding(bool guiding) { isGuiding_ = guiding; }
    bool IsGuidingId(std::int32_t id) const;

    const GuideInfo* CurrentStep() const { return currentStep_ ? &*currentStep_ : nullptr; }
    GuideWindow* CurrentGuideWindow() const { return currentGuideWindow_.Get(); }
    TalkDisplay* CurrentTalk() const { return currentTalk_.Get(); }
    const GuideManagerRefs& Refs() const { return refs_; }
    // The builder sets the refs to parts built after the tutorial.
    GuideManagerRefs& Refs() { return refs_; }
    GuideWindow* Overlay(std::string_view name) const;

    GuideActions actions = GuideActions::Game();

    static engine::Event<>& OnGuideStateChanged();
    static engine::Event<>& OnGuideBegin();
    static engine::Event<>& OnGuideEnded();

protected:
    void Init() override;

private:
    void StartGuide(const std::string& key);
    void ResumeGuide();
    void EnterGuideMode();
    void ExitGuideMode();
    void RaiseGuideBegin();
    void ShowTalk();
    void OnTalkFinished(std::uint64_t token);
    void RunOperation(std::uint64_t token, bool& waitsForClaim);
    void RunUnlocks();
    void MarkIfComplete();
    void NextStepOf(std::uint64_t token);
    void AdvanceStep();
    void CompleteGuide();
    void RunEndOperation(const std::string& operation);
    void ReleaseGuideSkill();
    void EndGuideSkill();
    engine::Routine DelayStep(float seconds);
    engine::Routine DelayCheckTriggerRoutine(float delay, std::string type, std::int32_t value);
    std::function<void()> NextAction(std::uint64_t token);
    const GuideInfo& Row(std::int32_t guideId, std::int32_t stepId) const;
    void MakeCurrent(const GuideInfo& row);
    void CoverTopWindows(bool cover);
    void WarnIfStandIn(const GuideWindow& overlay) const;

    GuideManagerRefs refs_;
    std::optional<GuideInfo> currentStep_;
    engine::Ref<GuideWindow> currentGuideWindow_;
    engine::Ref<TalkDisplay> currentTalk_;
    bool isGuiding_ = false;
    // Names the step on screen; a completion carries the token of its step.
    std::uint64_t stepToken_ = 0;
    bool stepEnded_ = false;
    bool coveringTop_ = false;
    engine::ScopedSubscription checkTrigger_, checkResume_, battleGuiding_, platformGuiding_;
};

}  // namespace bloomhold
