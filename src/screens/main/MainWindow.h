#pragma once
// MainWindow (Normal, Cover): the screen that stays up under the battle. It shows the three
// currency counters (unit form, a "play" bounce on each gain), drives the mission strip and
// the skill buttons, and holds the row of tabs that open the hero, pet, quest and wheel screens
// (plus the bestiary button inside the fold-out extra panel). Scene names a player presses:
//   Tabs/BtnPlayer  Tabs/BtnPet  Tabs/BtnQuest  Tabs/BtnWheel   the tabs (MainPop)
//   Extra/BtnChart                                              the bestiary (PlayerInfoWindow)
//   BtnExtra  BtnSetting  BtnSpeedup  PetOnSale/BtnPetOnSale  BtnEndlessFlag  SkillButtons/Skill0..5
// - A tab closes every other tab screen, then opens its own or closes it when it is open. The
//   hero, pet, quest and wheel tabs take presses only once the tutorial has unlocked them
//   ("UnlockAllGuide" unlocks all); a locked tab shows its locked look.
// - The speed-up button is hidden until the tutorial's rebirth ("GuidedReborn") and while a tab
//   screen or the failed popup is open.
// - The extra panel folds out and in with a 0.3 s turn of its arrow in real time.
// - Skill buttons follow "SkillPos" by slot; a slot beyond the row is logged and skipped.
// - Fills of the coin-rate and speed-up boosts: elapsed share of the boost, full for a zero
//   duration.
// - Fight states: Idle and FightSucceed lay the strip out, Clear slides it (hides it on a boss
//   mission), FightFailed resets the refill offer and stops the window's routines.
// - The pets' sale shows and hides the sale entry through PetHooks::saleEntry, which the window's
//   builder fills; completions and claims of quests refresh it through ScreenHooks::questNews,
//   followed from its set-up on when a quest manager is installed.
// Instance() is the window once it has run its set-up (before its first frame), else null.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "battle/hooks/IMainWindowExtra.h"
#include "battle/pets/IPetSaleEntry.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/tween/Tween.h"
#include "foundation/fight/IFightStateListener.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class SkeletonAnimation;
class Text;
struct TrackEntry;
}  // namespace engine

namespace bloomhold {

class MissionProgress;
class SkillButton;

// One tab: its button, the window it opens and its two looks (the info tab has none).
struct MainTabRefs {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> unlockLook;
    engine::Ref<engine::GameObject> lockLook;
};

struct MainWindowRefs {
    engine::Ref<MissionProgress> missionProgress;
    engine::Ref<engine::Text> coinTxt, diamondTxt, starTxt;
    engine::Ref<engine::Animator> coinAni, diamondAni, starAni;  // "play" bounces the counter
    MainTabRefs player, pet, quest, wheel;
    engine::Ref<engine::Button> btnPlayerInfo;  // the bestiary, inside the extra panel
    engine::Ref<engine::Button> btnSetting;
    engine::Ref<engine::Button> btnWatchVideo;  // the speed-up (video boost) button
    engine::Ref<engine::Button> btnExtra;
    engine::Ref<engine::GameObject> extraPart;
    engine::Ref<engine::GameObject> extraRotateTr;  // the arrow that turns
    engine::Ref<engine::Button> btnPetOnSale;        // its parent object is the sale entry
    engine::Ref<engine::Image> imagePetOnSale;
    engine::Ref<engine::Text> textPetOnSaleTime;
    engine::Ref<engine::GameObject> playerRedPointForPlayer;
    engine::Ref<engine::GameObject> playerRedPointForSkill;  // its parent is the hero tab's group
    engine::Ref<engine::GameObject> petRedPoint, questRedPoint, wheelRedPoint;
    engine::Ref<engine::GameObject> addCoinObj, speedUpObj;
    engine::Ref<engine::Image> imageCoinAdd, imageSpeedUp;
    std::vector<engine::Ref<SkillButton>> skillButtons;
    engine::Ref<engine::Button> btnEndlessFlag;  // the refill offer's button
    engine::Ref<engine::SkeletonAnimation> refillAni;  // "start", "idle", "end"; on the button's object
};

// The refill offer's animations.
enum class RefillAnimation { Start = 0, Idle = 1, End = 2 };

class MainWindow : public UIBaseWindow, public IMainWindowExtra, public IFightStateListener, public IPetSaleEntry {
public:
    explicit MainWindow(MainWindowRefs refs = {});
    ~MainWindow() override;

    static MainWindow* Instance();

    WindowName GetWindowName() const override { return WindowName::MainWindow; }

    // The counters, the tab looks, the red points and the boost icons.
    void Refresh() override;
    void RefreshUnlocks();
    void RefreshWatchVideoButton();
    void RefreshRedPoints();
    void RefreshBoostIcons();
    void OnWindowShow(WindowName name) override;
    void OnWindowHide(WindowName name) override;

    // Folds the extra panel in if it is out (before the bestiary guide).
    void CheckHideExtra() override;
    // Closes the five tab screens (a guide begins).
    void HideAll();
    void ShowPetOnSalePart(bool show) override;
    void InitSkillButtons();
    void OnSkillUnlocked(std::int32_t slot, std::int32_t skillId);

    // The auto-refill offer (each frame of a fight): comes up on a mission above 0 after the
    // tutorial's rebirth, once "EndlessLastEndTime" is more than endlessCDTime seconds ago, while
    // at most showEndlessConditon beans lie on the field and no endless run is on; it ends after
    // showEndlessFlagTime seconds of real time. A stored end time that does not read counts as
    // never (logged).
    void CheckAutoRefillOffer();
    void SetRefillShown(bool show);
    // Stores the end time, hides the offer and stops its countdown.
    void ResetRefillOffer();
    void OnClickEndlessFlag();
    // The refill video's completion: the offer goes, the endless run starts (isEndlessActive).
    void OnRefillVideoDone();
    static std::string_view RefillAnimationName(RefillAnimation animation);
    bool IsRefillShown() const { return isRefillShown_; }
    bool IsRefillCountingDown() const { return refillCountdown_.IsRunning(); }

    void Idle() override;
    void FightSucceed() override;
    void FightFailed() override;
    void Clear() override;

    bool IsPetOnSaleShown() const { return isPetOnSaleShown_; }
    bool IsCoinBoostOn() const { return isCoinBoostOn_; }
    bool IsSpeedUpOn() const { return isSpeedUpOn_; }
    const MainWindowRefs& Refs() const { return refs_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnClickTab(WindowName tab);
    void HideOtherTabs(WindowName keep);
    void OnClickSetting();
    void OnClickWatchVideo();
    void OnClickExtra();
    void OpenExtra();
    void CloseExtra();
    void OnClickPetOnSale();
    void PlayCounter(const engine::Ref<engine::Animator>& animator);
    void UpdateSaleCountdown();
    void UpdateBoostFills();
    void PlayRefillAnimation(RefillAnimation animation);
    void OnRefillAnimationComplete(const engine::TrackEntry& entry);
    engine::Routine RefillCountdown(int seconds);
    void WatchRefillVideo();
    engine::DateTime LastRefillEnd(bool fresh);

    MainWindowRefs refs_;
    bool isPetOnSaleShown_ = false;
    bool isCoinBoostOn_ = false;
    bool isSpeedUpOn_ = false;
    bool isRefillShown_ = false;
    engine::RoutineHandle refillCountdown_;
    std::string lastEndText_;       // "EndlessLastEndTime" as last read
    engine::DateTime lastEnd_;      // and as parsed
    double nextEndRead_ = -1.0;     // real time of the next read
    engine::Tween extraTween_;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace bloomhold
