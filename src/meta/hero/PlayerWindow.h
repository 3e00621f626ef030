#pragma once
// PlayerWindow (Normal): the hero screen. At its top the attack panel (PlayerItem), below it
// one SkillItem row per learned skill, the part that learns the next skill and the rebirth
// part. What shows depends on the tutorial's unlocks: the panel once the hero upgrade is
// unlocked, the learn part once skills are unlocked and while a skill is left to learn, the
// rebirth part once rebirth is unlocked.
//
// - "BtnLearnSkill" (inside "LearnSkill") pays the next learn cost in coins and opens the
//   skill slot machine (SkillSlotWindow); it takes presses from the learn mission on and
//   while the player has the coins, else the part reads "mission n to unlock".
// - "BtnReloadMission" (inside "Reload") opens the rebirth offer (NewLiveInfoWindow) once the
//   rebirth cooldown is over, or the video that shortens it (WatchVideoRebornWindow) while it
//   runs. While today's rebirths are at the daily limit it takes no presses and counts down to
//   local midnight; then the cooldown's time left shows as H:MM:SS each real second; then
//   the reward, "X " and twice the mission's diamond reward.
// - "BtnClose" closes the screen.
// - The skill rows are made once, before the first frame, from "SkillPos"; a newly learned
//   skill adds its row, a rebirth takes every row away. The screen redraws on every coin and
//   mission change while it is open.

#include <cstdint>
#include <functional>
#include <vector>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "battle/skills/SkillItem.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "foundation/pools/ComponentPool.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace bloomhold {

class ButtonExtension;
class PlayerItem;

struct PlayerWindowRefs {
    engine::Ref<engine::GameObject> scrollViewContent;  // the skill rows' parent
    // Makes one skill row under the list (the row template); empty: the battle's SkillItem row.
    std::function<SkillItem&(engine::GameObject& content)> makeSkillItem;
    engine::Ref<engine::Button> btnReloadMission;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<ButtonExtension> btnLearnSkill;  // its red point shows while a learn can be paid
    engine::Ref<engine::Text> learnCost;
    engine::Ref<engine::Text> learnMission;
    engine::Ref<engine::Text> reloadCdTxt;
    engine::Ref<engine::Text> reloadRewardCountTxt;  // its parent is the reward part
    engine::Ref<PlayerItem> playerItem;
    engine::Ref<engine::GameObject> reloadGo;
    engine::Ref<engine::GameObject> learnSkillGo;
};

class PlayerWindow : public UIBaseWindow {
public:
    static constexpr float kRowSpacing = 170.0f;  // canvas units between two skill rows

    explicit PlayerWindow(PlayerWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::PlayerWindow; }

    void ShowComplete() override;
    void Hide() override;

    void RefreshWindow();
    void RefreshUnlockParts();
    void RefreshLearnSkill();
    void RefreshReload();

    void OnLearnSkillClick();
    void OnReloadMissionClick();
    void OnCloseClick();

    const std::vector<engine::Ref<SkillItem>>& SkillItems() const { return skillItems_; }
    bool IsCountingDown() const { return rebornCountdown_.IsRunning(); }
    const PlayerWindowRefs& Refs() const { return refs_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void AddSkillRow(std::int32_t slot, std::int32_t skillId);
    void OnSkillUnlocked(std::int32_t slot, std::int32_t skillId);
    void ApplyReborn();
    void RebuildLayout();
    void ShowReloadReward();
    engine::Routine ReloadCountdown();

    PlayerWindowRefs refs_;
    ComponentPool<SkillItem> skillItemPool_;
    std::vector<engine::Ref<SkillItem>> skillItems_;
    engine::RoutineHandle rebornCountdown_;
    engine::ScopedSubscription coinChanged_;
    engine::ScopedSubscription missionChanged_;
};

}  // namespace bloomhold
