/*
 * Drives a guide through its table rows. CheckTrigger or CheckResumeGuide enters guide mode, makes
 * a row current and shows its panel; when the panel reports back, OnTalkFinished runs the row's
 * operation and unlocks and hands a completion to whatever ends the step. That completion returns
 * through NextStepOf to AdvanceStep, which shows the next row, waits for a trigger or finishes.
 * The step token ties callbacks to their row, while GuideProgress holds the stored ids.
 * MakeCurrent must run before ShowTalk, which reads the current row without checking it.
 */
#include "screens/guide/GuideManager.h"

#include <utility>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/ExistingInstance.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "battle/controller/GameController.h"
#include "battle/drops/DropableManager.h"
#include "battle/hooks/BattleHooks.h"
#include "battle/touch/FightTouch.h"
#include "battle/skills/SkillManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/GuideProgress.h"
#include "platform/hooks/PlatformHooks.h"
#include "screens/guide/GuideAnalytics.h"
#include "screens/guide/GuidePlacePet.h"
#include "screens/guide/GuideSignals.h"
#include "screens/guide/GuideWindow.h"
#include "screens/guide/RewardClaim.h"
#include "screens/guide/TalkDisplay.h"

namespace bloomhold {

namespace {

GuideProgress& Progress() { return GuideProgress::Instance(); }

}  // namespace

namespace {

// The scene's live component, never a new one (a tutorial step must not start a whole game);
// a missing one is logged and the call does nothing.
template <class T>
T* Live(std::string_view what) {
    T* found = ExistingInstance<T>();
    if (found == nullptr) engine::Log::Error("GuideManager: no " + std::string(what) + " in the scene");
    return found;
}

}  // namespace

// The managers are looked up when an action runs, not when the actions are built, so these can be
// a member's default before a battle exists.
GuideActions GuideActions::Game() {
    GuideActions a;
    a.spawn6RedBean = [] {
        if (auto* drops = Live<DropableManager>("DropableManager")) drops->Create6RedBullet();
    };
    a.playRebornHideAni = [] {
        if (auto* controller = Live<GameController>("GameController")) controller->PlayRebornHideAni();
    };
    a.plantDead = [] {
        if (auto* controller = Live<GameController>("GameController")) controller->PlayerDead();
    };
    a.reborn = [] {
        if (auto* controller = Live<GameController>("GameController")) controller->StartReborn();
    };
    a.applyPlayerSkill = [](std::string_view type, float value) {
        if (auto* skills = Live<SkillManager>("SkillManager")) skills->ApplyPlayerSkill(type, value, engine::Vec2{0.0f, 0.0f});
    };
    a.unApplyPlayerSkill = [](std::string_view type, float value) {
        if (auto* skills = Live<SkillManager>("SkillManager")) skills->UnApplyPlayerSkill(type, value);
    };
    return a;
}

engine::Event<>& GuideManager::OnGuideStateChanged() { return GuideSignals::Instance().OnGuideStateChanged; }
engine::Event<>& GuideManager::OnGuideBegin() { return GuideSignals::Instance().OnGuideBegin; }
engine::Event<>& GuideManager::OnGuideEnded() { return GuideSignals::Instance().OnGuideEnded; }

void GuideManager::Init() {
    SingletonComponent<GuideManager>::Init();
    if (GuideManager::Instance().Get() != this) return;  // a second manager stays idle
}

// Null covers both an unknown name and an entry whose reference is empty, so callers need only one
// check.
GuideWindow* GuideManager::Overlay(std::string_view name) const {
    auto it = refs_.overlays.find(name);
    return it == refs_.overlays.end() ? nullptr : it->second.Get();
}

// The stored id stays set between the parts of a guide, so the guiding flag has to be checked as
// well.
bool GuideManager::IsGuidingId(std::int32_t id) const { return isGuiding_ && Progress().CurGuideId.GetValue() == id; }

// ---------------------------------------------------------------------------------------
// Starting and resuming

bool GuideManager::CheckTrigger(const std::string& type, std::int32_t value) {
    const std::string key = type + std::to_string(value);
    const GuideTriggerKey* entry = Progress().guideTriggers.Find(key);
    // Done is kept per guide, not per step: once MarkIfComplete has marked a guide early, its
    // remaining trigger keys are refused too.
    if (entry == nullptr || Progress().IsGuideDone(entry->guideId)) return false;
    StartGuide(key);
    return true;
}

void GuideManager::DelayCheckTrigger(float delay, std::string type, std::int32_t value) {
    StartRoutine(DelayCheckTriggerRoutine(delay, std::move(type), value));
}

// The routine owns its text by value, because the caller has long returned when the wait ends.
engine::Routine GuideManager::DelayCheckTriggerRoutine(float delay, std::string type, std::int32_t value) {
    co_await engine::WaitSeconds(delay);
    CheckTrigger(type, value);
}

void GuideManager::StartGuide(const std::string& key) {
    // The key must be in the table; CheckTrigger has looked it up before coming here.
    const GuideTriggerKey entry = Progress().guideTriggers.At(key);
    RaiseGuideBegin();
    EnterGuideMode();
    // Renews the token, so a completion still held by a guide that this one interrupts does
    // nothing from here on.
    MakeCurrent(Row(entry.guideId, entry.stepId));
    Progress().CurGuideId.SetValue(entry.guideId);
    Progress().CurGuideStepId.SetValue(entry.stepId);
    guide_analytics::LogGuideStart(entry.guideId);
    ShowTalk();
    OnGuideStateChanged().Raise();
}

void GuideManager::CheckResumeGuide() {
    const std::int32_t guideId = Progress().CurGuideId.GetValue();
    if (guideId == 0) return;
    const std::int32_t* resumeStep = Progress().resumableGuides.Find(guideId);
    if (resumeStep == nullptr || Progress().IsGuideDone(guideId)) return;
    // A resume step of 0 allows any stored step; otherwise it is the last step that may resume.
    // With 3, a guide stored at step 3 comes back and one stored at step 4 does not.
    if (*resumeStep != 0 && *resumeStep < Progress().CurGuideStepId.GetValue()) return;
    ResumeGuide();
}

// Unlike StartGuide this stores no ids and logs no start event. The stored step begins again at
// its panel, so its operation and unlocks run again too.
void GuideManager::ResumeGuide() {
    RaiseGuideBegin();
    EnterGuideMode();
    MakeCurrent(Row(Progress().CurGuideId.GetValue(), Progress().CurGuideStepId.GetValue()));
    ShowTalk();
    OnGuideStateChanged().Raise();
}

void GuideManager::RaiseGuideBegin() {
    OnGuideBegin().Raise();
    if (FightTouch* touch = refs_.fightTouch.Get()) touch->OnGuideBegin();
}

void GuideManager::EnterGuideMode() {
    engine::SkeletonAnimation::SetGlobalPause(true);
    isGuiding_ = true;
    if (engine::GameObject* mask = refs_.guideMask.Get()) mask->SetActive(true);
    UIManager::Instance()->HideAllPopupWindows();
}

void GuideManager::ExitGuideMode() {
    CoverTopWindows(false);
    // A panel or overlay left up by a step that another guide's trigger interrupted would
    // otherwise stay over the screen and take every press.
    for (const engine::Ref<TalkDisplay>& talk : refs_.talks)
        if (TalkDisplay* shown = talk.Get(); shown != nullptr && shown->gameObject().ActiveSelf()) shown->Hide();
    for (const auto& [name, overlay] : refs_.overlays)
        if (GuideWindow* shown = overlay.Get(); shown != nullptr && shown->gameObject().ActiveSelf()) shown->Hide();
    if (engine::GameObject* mask = refs_.guideMask.Get()) mask->SetActive(false);
    isGuiding_ = false;
    engine::SkeletonAnimation::SetGlobalPause(false);
    // Raised after the flag, mask and pause are reset, so listeners already see the tutorial out
    // of guide mode.
    OnGuideStateChanged().Raise();
    OnGuideEnded().Raise();
}

const GuideInfo& GuideManager::Row(std::int32_t guideId, std::int32_t stepId) const {
    return Progress().guideSteps.At(guideId).At(stepId);
}

// Keeps a copy of the row. The higher token outdates callbacks given out for the row before, and
// clearing stepEnded_ lets this one be completed once.
void GuideManager::MakeCurrent(const GuideInfo& row) {
    currentStep_ = row;
    ++stepToken_;
    stepEnded_ = false;
}

// ---------------------------------------------------------------------------------------
// One step

void GuideManager::CoverTopWindows(bool cover) {
    // Calls that change nothing stop here, so the layer moves only on a real switch.
    if (cover == coveringTop_ || !refs_.coverTopWindows) return;
    coveringTop_ = cover;
    refs_.coverTopWindows(cover);
}

void GuideManager::WarnIfStandIn(const GuideWindow& overlay) const {
    if (!overlay.standIn || overlay.missingTarget.empty()) return;
    engine::Log::Warning("GuideManager: guide " + std::to_string(currentStep_->id) + " step " +
                         std::to_string(currentStep_->stepId) + ": " + currentStep_->showGuideName + " finds no " +
                         overlay.missingTarget + "; a press on its spot ends the step");
}

void GuideManager::ShowTalk() {
    const GuideInfo& step = *currentStep_;
    const GuideWindow* overlay = Overlay(step.showGuideName);
    CoverTopWindows(overlay != nullptr && overlay->aimsAtTopWindow);
    // posId counts from 1 and the array from 0: posId 3 takes talks[2]. A value outside 1..6, such
    // as 0, keeps the panel used last.
    if (step.posId >= 1 && step.posId <= static_cast<std::int32_t>(refs_.talks.size()))
        currentTalk_ = refs_.talks[static_cast<std::size_t>(step.posId - 1)];
    else if (!currentTalk_)
        currentTalk_ = refs_.talks[0];  // no panel used yet: the first one
    TalkDisplay* talk = currentTalk_.Get();
    if (talk == nullptr) {
        engine::Log::Error("GuideManager: no speech panel for posId " + std::to_string(step.posId));
        return;
    }
    // Captured by value, so a panel that finishes after another row became current is recognised
    // as late and ignored.
    const std::uint64_t token = stepToken_;
    talk->Show(step.name, step.talkContent, [this, token] { OnTalkFinished(token); }, step.atlasName, step.spriteName);
}

void GuideManager::OnTalkFinished(std::uint64_t token) {
    if (token != stepToken_ || !currentStep_) return;
    bool waitsForClaim = false;
    // Runs before the choice below, because it decides whether a reward claim ends the step
    // instead of the panel.
    RunOperation(token, waitsForClaim);
    RunUnlocks();

    const GuideInfo& step = *currentStep_;
    currentGuideWindow_ = nullptr;
    // An overlay comes first, then the pet placement, and the panel only if neither applies and no
    // claim is awaited. If a claim and an overlay both hold a completion, they share the token and
    // the first one to arrive ends the step.
    if (GuideWindow* overlay = Overlay(step.showGuideName)) {
        currentGuideWindow_ = overlay;
        overlay->Show(NextAction(token));
        WarnIfStandIn(*overlay);
    } else if (step.showGuideName == kPlacePetOverlay && refs_.guidePlacePet) {
        refs_.guidePlacePet->Show(NextAction(token));
    } else if (!waitsForClaim) {
        if (TalkDisplay* talk = currentTalk_.Get()) talk->RegisterNextGuide(NextAction(token));
    }
    MarkIfComplete();
}

void GuideManager::RunOperation(std::uint64_t token, bool& waitsForClaim) {
    const std::string& operation = currentStep_->operationName;
    if (operation == "spawn6RedBean") {
        if (actions.spawn6RedBean) actions.spawn6RedBean();
    } else if (operation == "rewardPet") {
        if (!CanReportRewardClaim()) {
            // Without a reward popup that reports its claim the pet cannot be handed over here;
            // the step then ends on the next press of its panel, as a step without an overlay.
            engine::Log::Warning("GuideManager: the reward popup cannot report a claim; rewardPet is skipped");
            return;
        }
        // Set before the window opens, so the reward is in place when it is shown.
        GameSession::Instance().pendingReward = RewardInfo{"pet", "1"};
        UIManager::Instance()->ShowWindow(WindowName::RewardWindow);
        SetRewardClaim(NextAction(token));
        waitsForClaim = true;
    }
}

void GuideManager::RunUnlocks() {
    const std::vector<std::string>& unlocks = currentStep_->unlockFunctions;
    for (const std::string& flag : unlocks) {
        guide_analytics::LogUnlock(flag);
        engine::Prefs::Current().SetInt(flag, 1);
    }
    // Raised once after the whole loop, so a listener finds all of the row's flags written.
    if (!unlocks.empty()) Progress().OnUnlockChanged.Raise();
}

// Lets a guide count as done before its last row. With a complete step of 3 it is marked once the
// panel of step 3 has finished, and later rows still play. With 0 or no entry, only CompleteGuide
// marks it.
void GuideManager::MarkIfComplete() {
    const std::int32_t guideId = Progress().CurGuideId.GetValue();
    const std::int32_t* completeStep = Progress().guideCompleteSteps.Find(guideId);
    if (completeStep == nullptr || *completeStep == 0) return;
    if (Progress().CurGuideStepId.GetValue() >= *completeStep) Progress().MarkGuideDone(guideId);
}

// The callback may outlive the manager in a window or panel, so it holds a Ref and does nothing
// once that is empty.
std::function<void()> GuideManager::NextAction(std::uint64_t token) {
    return [self = engine::Ref<GuideManager>(this), token] {
        if (GuideManager* manager = self.Get()) manager->NextStepOf(token);
    };
}

// Uses the current token, so only stepEnded_ can turn this call away.
void GuideManager::NextStep() { NextStepOf(stepToken_); }

void GuideManager::NextStepOf(std::uint64_t token) {
    if (token != stepToken_ || stepEnded_ || !currentStep_) return;
    // Set before the delay begins, so another press during the wait cannot start a second advance.
    stepEnded_ = true;
    if (currentStep_->delayTime > 0.0f) {
        StopAllRoutines();
        StartRoutine(DelayStep(currentStep_->delayTime));
        return;
    }
    AdvanceStep();
}

engine::Routine GuideManager::DelayStep(float seconds) {
    if (TalkDisplay* talk = currentTalk_.Get()) talk->Hide();
    ExitGuideMode();
    // Counts real time, so the wait does not depend on the game's time scale. stepEnded_ stays
    // true throughout.
    co_await engine::WaitRealSeconds(seconds);
    // Back in guide mode without a new OnGuideBegin.
    EnterGuideMode();
    AdvanceStep();
}

// The branches that return early leave stepEnded_ true, so the old row cannot be completed again
// before a trigger makes a new one current.
void GuideManager::AdvanceStep() {
    if (TalkDisplay* talk = currentTalk_.Get()) talk->Hide();
    if (GuideWindow* overlay = currentGuideWindow_.Get()) overlay->Hide();
    currentGuideWindow_ = nullptr;

    const GuideInfo step = *currentStep_;
    if (step.isEnd) {
        CompleteGuide();
        return;
    }
    if (step.isPartEnd) {
        ExitGuideMode();  // the next part waits for its trigger
        return;
    }
    // The end checks must come first: a last row has no successor, while here row stepId + 1 has
    // to exist. Step 2 needs a step 3 in the same guide.
    const GuideInfo& next = Row(step.id, step.stepId + 1);
    if (!next.triggerType.empty()) {
        if (engine::GameObject* mask = refs_.guideMask.Get()) mask->SetActive(false);
        return;  // still guiding until the successor's trigger
    }
    MakeCurrent(next);
    Progress().CurGuideStepId.SetValue(next.stepId);
    ShowTalk();
}

// The id is read first because it is reset to 0 below. The end operation comes last, so the game
// action starts with the mask down and the skeletons released.
void GuideManager::CompleteGuide() {
    const std::int32_t guideId = Progress().CurGuideId.GetValue();
    guide_analytics::LogGuideEnd(guideId);
    Progress().MarkGuideDone(guideId);
    Progress().CurGuideId.SetValue(0);
    ExitGuideMode();
    RunEndOperation(currentStep_->guideEndOperation);
}

void GuideManager::RunEndOperation(const std::string& operation) {
    const std::function<void()>* action = nullptr;
    if (operation == "PlayRebornHideAni") action = &actions.playRebornHideAni;
    else if (operation == "plantDead") action = &actions.plantDead;
    else if (operation == "reborn") action = &actions.reborn;
    else if (operation == "releaseSkill") ReleaseGuideSkill();
    // An unknown operation leaves the pointer null and an unset action is empty; both are skipped.
    if (action != nullptr && *action) (*action)();
}

void GuideManager::ReleaseGuideSkill() {
    if (actions.applyPlayerSkill) {
        actions.applyPlayerSkill("Damage", 20.0f);
        actions.applyPlayerSkill("PetAttackSpeedPlus", 4.0f);
    }
    // EndGuideSkill hands back the same type and value, 4, after 5 seconds; change the two calls
    // together.
    Invoke("EndGuideSkill", [this] { EndGuideSkill(); }, kGuideSkillSeconds);
}

void GuideManager::EndGuideSkill() {
    if (actions.unApplyPlayerSkill) actions.unApplyPlayerSkill("PetAttackSpeedPlus", 4.0f);
}

}  // namespace bloomhold
