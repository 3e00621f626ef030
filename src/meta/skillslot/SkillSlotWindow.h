#pragma once
// SkillSlotWindow (Top): learning a skill is a slot machine. The hero screen has taken the
// learn cost before it opens. Every reel holds each skill not yet learned (in its own shuffled
// order) and spins; after `rollTime` seconds of game time the reels stop one after another,
// each with the chosen skill on its stop line. The window then names the skill ("NamePart"),
// offers the claim ("RollEnd/BtnClaim") and, once per opening, a re-roll for a rewarded video
// ("RollEnd/RollAgain/BtnWatchVideo", placement 18) that never repeats the skill shown while
// another is left. The claim learns the skill (SkillManager::UnlockSkill: the next free slot
// of "SkillPos") and closes the window.
//
// - The first learn of a game yields skill 2 ("firstLearnSkill"), the second skill 1
//   ("secondLearnSkill"), each only while it is still to learn (else the draw stands). The very
//   first result ("LearnedSkill") offers no re-roll.
// - A reel always holds enough items for its stop line to come round: with few skills left
//   they repeat, so one skill left still stops (showing that skill on every item).
// - With no skill left to learn the window closes at once (the hero screen never charges
//   for that). The Back key does not close it: the roll always ends in the claim.
// - A re-roll video finishing after the window closed, during a roll, or a second time,
//   changes nothing. Reels, speeds and the stop run on game time.

#include <cstdint>
#include <functional>
#include <vector>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class GameObject;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace bloomhold {

class SlotPrizeItem;

enum class RollState { Null = 0, Rolling = 1, Stoping = 2 };

// The machine's tunables (local units of the reels and seconds of game time).
struct SlotSettings {
    float minSpeed = 300.0f;
    float maxSpeed = 1000.0f;
    float speedUpTime = 1.0f;
    float maxSpeedTime = 3.0f;
    float speedCutTime = 1.0f;
    float rollTime = 5.0f;
    float endPosY = 0.0f;
    float resetPosY = -200.0f;
    float delatTime = 0.3f;
    float errorY = 20.0f;
};

struct SkillSlotWindowRefs {
    engine::Ref<engine::GameObject> rollEndPart;
    engine::Ref<engine::GameObject> rollAgainPart;
    engine::Ref<engine::GameObject> namePart;
    engine::Ref<engine::Text> skillNameTxt;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Button> btnWatchVideo;
    engine::Ref<engine::SkeletonAnimation> rotateAni;  // optional
    std::vector<engine::Ref<engine::GameObject>> rewardGroupsTr;  // one container per reel
    // Adds one more item to a reel container (a copy of the reel's item template).
    std::function<SlotPrizeItem&(engine::GameObject& reel)> makePrizeItem;
};

class SkillSlotWindow : public UIBaseWindow {
public:
    static constexpr const char* kFirstLearnKey = "firstLearnSkill";
    static constexpr const char* kSecondLearnKey = "secondLearnSkill";
    static constexpr const char* kLearnedKey = "LearnedSkill";

    explicit SkillSlotWindow(SkillSlotWindowRefs refs = {}, SlotSettings settings = {})
        : refs_(std::move(refs)), settings_(settings) {}

    WindowName GetWindowName() const override { return WindowName::SkillSlotWindow; }
    WindowType GetWindowType() const override { return WindowType::Top; }
    bool CanBackHide() const override { return false; }

    void Show() override;
    void ShowComplete() override;
    void Hide() override;

    void StartRoll();
    void StopRolling();
    void OnClaimClick();
    void OnWatchVideoClick();
    void OnVideoRewarded();

    // ---- State, for the screen's checks and tests.
    RollState State() const { return rollState_; }
    std::int32_t ResultSkillId() const { return resultSkillId_; }
    bool IsReroll() const { return isReroll_; }
    float ItemSpacing() const { return itemSpacing_; }
    std::size_t ReelCount() const { return reels_.size(); }
    bool ReelStopped(std::size_t reel) const { return reels_.at(reel).stopped; }
    // The items of a reel in order, and the one showing the result.
    std::vector<SlotPrizeItem*> ReelItems(std::size_t reel) const;
    SlotPrizeItem* TargetItem(std::size_t reel) const;
    bool IsLoopSoundPlaying() const { return static_cast<bool>(loopSound_); }
    const SlotSettings& Settings() const { return settings_; }
    const SkillSlotWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;
    void Update() override;

private:
    struct Reel {
        std::vector<engine::Ref<SlotPrizeItem>> items;
        std::size_t targetIndex = 0;
        bool started = false;
        bool stopped = false;
        float speed = 0.0f;
        engine::RoutineHandle speedRoutine;
        engine::Tween speedTween;
    };

    void InitReels();
    void ResetReels();
    bool SetupReels();
    void ResizeReel(Reel& reel, std::size_t count, engine::GameObject& container);
    void StopReelMotion();
    void TickReels(float dt);
    void ScrollReels(float dt);
    void TryStopReels();
    void OnAllStopped();
    engine::Routine StartReels();
    engine::Routine ReelSpeed(std::size_t reel);

    SkillSlotWindowRefs refs_;
    SlotSettings settings_;
    std::vector<Reel> reels_;
    float itemSpacing_ = 100.0f;
    RollState rollState_ = RollState::Null;
    bool isInitialized_ = false;
    bool hasResult_ = false;
    std::int32_t resultSkillId_ = 0;
    bool isReroll_ = false;
    engine::Ref<engine::AudioSource> loopSound_;
    engine::RoutineHandle starter_;
    engine::InvokeHandle stopCall_;
};

}  // namespace bloomhold
