#pragma once
// NewChartWindow (Top): one bestiary entry with its animated figure and its star reward.
// Two roads lead here:
// - the reminder after a won mission (no reward action registered): the first id of
//   "NewUnlockEnemyIds" (zombies first), else of "NewUnlockPlayerIds". Closing it asks the
//   controller's CheckClear, which shows the next reminder while either list has ids and
//   clears the mission otherwise, then requests an interstitial;
// - the bestiary's entry (RegisterRewardAction set, GameSession::chartEnemyId or
//   chartPlayerId handed over): closing it runs that action once and forgets the hand-over.
// "BtnConfirm" takes the entry off its own kind's new-list and closes. "BtnUnlock" offers
// the entry's unclaimed star reward ("+N") for a rewarded video (placement 25): on completion
// the entry is marked claimed (and taken off its new-list), the window closes and the reward
// popup grants the stars. A reminder with both lists empty closes at once and goes on.

#include <functional>
#include <string>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace bloomhold {

struct NewChartWindowRefs {
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::Button> btnUnlock;
    engine::Ref<engine::GameObject> content;  // where the figure stands
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Text> rewardTxt;
};

class NewChartWindow : public UIBaseWindow {
public:
    // `checkClear` empty: the scene's GameController::CheckClear.
    explicit NewChartWindow(NewChartWindowRefs refs = {}, std::function<void()> checkClear = {})
        : refs_(std::move(refs)), checkClear_(std::move(checkClear)) {}

    WindowName GetWindowName() const override { return WindowName::NewChartWindow; }
    WindowType GetWindowType() const override { return WindowType::Top; }

    void Show() override;
    void HideComplete() override;

    // The action the next closing runs once (the bestiary entry redraws its reward).
    static void RegisterRewardAction(std::function<void()> action);
    static bool HasRewardAction();

    void OnConfirmClick();
    void OnUnlockClick();
    void OnUnlockVideoDone();

    std::int32_t EntryId() const { return entryId_; }
    bool IsZombieEntry() const { return isZombie_; }
    // The star reward offered, -1 when none.
    std::int32_t StarReward() const { return starReward_; }
    engine::GameObject* Figure() const { return figure_.Get(); }
    const NewChartWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    bool ShowEntry();
    void ShowNewZombie();
    void ShowNewPlant();
    void SpawnFigure(const std::string& templateName, const char* animation);
    void DestroyFigure();
    void TakeOffNewList() const;

    NewChartWindowRefs refs_;
    std::function<void()> checkClear_;
    std::int32_t entryId_ = 0;
    std::int32_t starReward_ = -1;
    bool isZombie_ = false;
    bool hasEntry_ = false;
    bool fromBestiary_ = false;
    std::string templateName_;
    std::string title_;
    std::string entryName_;
    engine::Ref<engine::GameObject> figure_;
};

}  // namespace bloomhold
