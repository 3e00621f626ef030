/*
 * Keeps the main screen in step with the game: currency counters, tab locks, red points, boost
 * icons, skill buttons and the pet sale entry. Start draws the current state, wires the buttons
 * and subscribes to stores and managers, whose events then call the Refresh methods. Update
 * handles what has to be polled: the sale countdown, the boost fills and the refill offer. The
 * flags isCoinBoostOn_, isSpeedUpOn_ and isPetOnSaleShown_ link the two sides, set by the
 * event-driven methods and read each frame to skip idle work.
 */
#include "screens/main/MainWindow.h"

#include <algorithm>
#include <array>
#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/ExistingInstance.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "battle/boosts/WatchVideoAddCoinRateManager.h"
#include "battle/controller/GameController.h"
#include "battle/pets/PetManager.h"
#include "battle/progress/MissionProgress.h"
#include "battle/skills/SkillButton.h"
#include "battle/skills/SkillManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tweens.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/fight/FightStateHub.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/AtlasUtil.h"
#include "foundation/session/GameSession.h"
#include "foundation/sound/SoundController.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/SkillBook.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"
#include "screens/guide/GuideManager.h"
#include "screens/hooks/ScreenHooks.h"

namespace bloomhold {

namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

constexpr float kExtraTurnSeconds = 0.3f;
// The windows that exclude one another and hide the watch-video button while open.
// PlayerInfoWindow belongs here although its button sits in the extra panel and not in the tab
// row.
constexpr std::array<WindowName, 5> kTabWindows = {WindowName::PlayerWindow, WindowName::PetWindow,
                                                   WindowName::QuestWindow, WindowName::WheelWindow,
                                                   WindowName::PlayerInfoWindow};

engine::Ref<MainWindow>& InstanceSlot() {
    static engine::Ref<MainWindow> instance;
    return instance;
}

UIManager* Ui() { return UIManager::Instance().Get(); }

void PlaySound(SoundType type) {
    if (auto sounds = SoundController::Instance()) sounds->PlaySound(type);
}

// A missing button is skipped, so a screen without it still starts. The actions bound here capture
// a raw this and must not outlive the owner passed with them.
void Bind(const engine::Ref<engine::Button>& button, const engine::Tracked& owner, std::function<void()> action) {
    if (engine::Button* b = button.Get()) CommonUtil::AddClickListener(*b, owner, std::move(action));
}

// The share of a boost already used: (duration - left) / duration in [0, 1]; a zero duration
// reads as used up rather than dividing by nothing.
float UsedShare(float duration, float left) {
    // Written as a negated comparison so that a NaN duration also ends here.
    if (!(duration > 0.0f)) return 1.0f;
    // With a duration of 60 and 15 left the share is 45 / 60 = 0.75. More time left than the
    // duration would go below 0 and is clamped to an empty fill.
    return std::clamp((duration - left) / duration, 0.0f, 1.0f);
}

bool IsTabWindow(WindowName name) {
    return std::find(kTabWindows.begin(), kTabWindows.end(), name) != kTabWindows.end();
}

}  // namespace

MainWindow::MainWindow(MainWindowRefs refs) : refs_(std::move(refs)) {}

MainWindow::~MainWindow() = default;

MainWindow* MainWindow::Instance() { return InstanceSlot().Get(); }

void MainWindow::Awake() { FightStateHub::Instance().AddListener(*this); }

void MainWindow::Start() {
    // The slot is filled here and not in Awake, so Instance() does not return this window before
    // its Start.
    InstanceSlot() = this;
    // The events subscribed to below report later changes only, so the current values are drawn
    // once up front.
    Refresh();
    InitSkillButtons();

    Bind(refs_.player.button, *this, [this] { OnClickTab(WindowName::PlayerWindow); });
    Bind(refs_.pet.button, *this, [this] { OnClickTab(WindowName::PetWindow); });
    Bind(refs_.quest.button, *this, [this] { OnClickTab(WindowName::QuestWindow); });
    Bind(refs_.wheel.button, *this, [this] { OnClickTab(WindowName::WheelWindow); });
    Bind(refs_.btnPlayerInfo, *this, [this] { OnClickTab(WindowName::PlayerInfoWindow); });
    Bind(refs_.btnSetting, *this, [this] { OnClickSetting(); });
    Bind(refs_.btnWatchVideo, *this, [this] { OnClickWatchVideo(); });
    Bind(refs_.btnExtra, *this, [this] { OnClickExtra(); });
    Bind(refs_.btnPetOnSale, *this, [this] { OnClickPetOnSale(); });
    Bind(refs_.btnEndlessFlag, *this, [this] { OnClickEndlessFlag(); });

    auto& progress = PlayerProgress::Instance();
    // Shared by the three currency events and the quest news; each of them redraws the counters,
    // locks, red points and boost icons together.
    auto refresh = [this] { Refresh(); };
    progress.OnCoinChanged.Subscribe(*this, refresh);
    progress.OnDiamondChanged.Subscribe(*this, refresh);
    progress.OnStarChanged.Subscribe(*this, refresh);
    // The gained events only play the counter's animation. The number itself is written through
    // the changed events above.
    progress.OnCoinGained.Subscribe(*this, [this] { PlayCounter(refs_.coinAni); });
    progress.OnDiamondGained.Subscribe(*this, [this] { PlayCounter(refs_.diamondAni); });
    progress.OnStarGained.Subscribe(*this, [this] { PlayCounter(refs_.starAni); });
    // The managers are looked up once. One that does not exist yet at this point gets no
    // subscription, and nothing here tries again, so they have to be created before this Start.
    // The same goes for the quest news seam below.
    if (auto* skills = ExistingInstance<SkillManager>())
        skills->OnUnlockSkill.Subscribe(*this, [this](std::int32_t slot, std::int32_t skillId) { OnSkillUnlocked(slot, skillId); });
    if (auto* controller = ExistingInstance<GameController>())
        controller->OnReloadMission.Subscribe(*this, [this] {
            // The buttons are dealt out again from the skill book, since the slots may differ
            // after the reload.
            InitSkillButtons();
            Refresh();
        });
    if (auto* boosts = ExistingInstance<WatchVideoAddCoinRateManager>())
        boosts->OnAddCoinRateChanged.Subscribe(*this, [this] { RefreshBoostIcons(); });
    GuideProgress::Instance().OnUnlockChanged.Subscribe(*this, [this] { RefreshUnlocks(); });
    GuideManager::OnGuideStateChanged().Subscribe(*this, [this] { RefreshWatchVideoButton(); });
    GuideManager::OnGuideBegin().Subscribe(*this, [this] { HideAll(); });
    GameSession::Instance().OnRedPointChanged.Subscribe(*this, [this] { RefreshRedPoints(); });
    if (IQuestNews* quests = ScreenHooks::Instance().questNews.Get()) quests->QuestsChanged().Subscribe(*this, refresh);

    if (MissionProgress* strip = refs_.missionProgress.Get()) {
        // The strip is set up even for a boss mission and hidden afterwards, so it has its content
        // when a later state shows it.
        strip->InitDisplay();
        if (GameController::IsBossMission()) strip->Hide();
    }
    if (engine::SkeletonAnimation* refill = refs_.refillAni.Get()) {
        // This callback chains the offer's animations: the end of "start" begins the "idle" loop,
        // and the end of "end" resets the offer.
        refill->OnComplete.Subscribe(*this, [this](const engine::TrackEntry& entry) { OnRefillAnimationComplete(entry); });
        refill->gameObject().SetActive(false);
    }
}

void MainWindow::Refresh() {
    auto& progress = PlayerProgress::Instance();
    SetLabel(refs_.diamondTxt, BigNumberUtil::ToUnitString(progress.CurDiamond.GetValue()));
    SetLabel(refs_.coinTxt, BigNumberUtil::ToUnitString(progress.CurCoin.GetValue()));
    SetLabel(refs_.starTxt, BigNumberUtil::ToUnitString(progress.CurStar.GetValue()));
    RefreshUnlocks();
    RefreshRedPoints();
    RefreshBoostIcons();
}

// Gives each tab exactly one of its two looks and makes the button clickable only when unlocked,
// so a locked tab cannot reach OnClickTab by a click.
void MainWindow::RefreshUnlocks() {
    const GuideProgress& guide = GuideProgress::Instance();
    auto apply = [](const MainTabRefs& tab, bool unlocked) {
        if (engine::Button* b = tab.button.Get()) b->SetInteractable(unlocked);
        SetShown(tab.unlockLook, unlocked);
        SetShown(tab.lockLook, !unlocked);
    };
    apply(refs_.player, guide.IsPlayerUnlocked());
    apply(refs_.pet, guide.IsPetUnlocked());
    apply(refs_.quest, guide.IsQuestUnlocked());
    // One tab serves both features, so either unlock opens it.
    apply(refs_.wheel, guide.IsWheelUnlocked() || guide.IsShopUnlocked());
    RefreshWatchVideoButton();
}

// Shows the button only past the guided rebirth and while no tab window or failure window is open.
// It works the answer out from scratch, so callers may invoke it at any time and in any order.
// Without a UI manager the rebirth flag alone decides.
void MainWindow::RefreshWatchVideoButton() {
    engine::Button* button = refs_.btnWatchVideo.Get();
    if (button == nullptr) return;
    bool shown = GuideProgress::Instance().GuidedReborn.GetValue();
    if (UIManager* ui = Ui(); shown && ui != nullptr) {
        // Once one window is found open, shown stays false for the remaining names.
        for (WindowName name : kTabWindows) shown = shown && !ui->IsShowWindow(name);
        shown = shown && !ui->IsShowWindow(WindowName::FightFailedWindow);
    }
    button->gameObject().SetActive(shown);
}

void MainWindow::RefreshRedPoints() {
    GameSession& session = GameSession::Instance();
    const bool player = session.HasPlayerRedDot();
    // The player's point takes precedence: if both are due, only that one shows. The template puts
    // both at the same spot.
    const bool skill = !player && session.HasSkillRedDot();
    SetShown(refs_.playerRedPointForPlayer, player);
    if (engine::GameObject* skillPoint = refs_.playerRedPointForSkill.Get()) {
        skillPoint->SetActive(skill);
        // The group starts inactive in the template, and a child of an inactive object stays
        // invisible, so it has to follow the two points. It is found as the skill point's parent,
        // which means the skill point must stay directly under it.
        if (engine::GameObject* group = skillPoint->Parent()) group->SetActive(player || skill);
    }
    SetShown(refs_.petRedPoint, session.HasPetRedDot());
    SetShown(refs_.questRedPoint, session.HasQuestRedDot());
    SetShown(refs_.wheelRedPoint, session.HasStoreRedDot());
}

// Sets the two flags as well as the icons; UpdateBoostFills relies on them, so a boost that starts
// or ends without a call to this method keeps its old look.
void MainWindow::RefreshBoostIcons() {
    // A rate of exactly 0 stands for no coin boost. This flag comes from the session, so it works
    // without the boost manager, while the speed-up reads as off in that case.
    isCoinBoostOn_ = GameSession::Instance().videoCoinRate != 0.0f;
    auto* boosts = ExistingInstance<WatchVideoAddCoinRateManager>();
    isSpeedUpOn_ = boosts != nullptr && boosts->GetIsSpeedUP();
    SetShown(refs_.addCoinObj, isCoinBoostOn_);
    SetShown(refs_.speedUpObj, isSpeedUpOn_);
}

void MainWindow::OnWindowShow(WindowName name) {
    // These are the windows RefreshWatchVideoButton asks about; others cannot change its answer.
    if (IsTabWindow(name) || name == WindowName::FightFailedWindow) RefreshWatchVideoButton();
}

void MainWindow::OnWindowHide(WindowName name) {
    if (IsTabWindow(name) || name == WindowName::FightFailedWindow) RefreshWatchVideoButton();
}

// Passing a name that is not in kTabWindows closes every open tab window.
void MainWindow::HideOtherTabs(WindowName keep) {
    UIManager* ui = Ui();
    if (ui == nullptr) return;
    for (WindowName name : kTabWindows)
        if (name != keep && ui->IsShowWindow(name)) ui->HideWindow(name);
}

// Toggles a tab window after closing its rivals. With the pet window open, a click on the hero tab
// hides it and shows PlayerWindow; a second click finds PlayerWindow open and only hides it.
void MainWindow::OnClickTab(WindowName tab) {
    PlaySound(SoundType::MainPop);
    HideOtherTabs(tab);
    UIManager* ui = Ui();
    if (ui == nullptr) return;
    if (ui->IsShowWindow(tab)) {
        ui->HideWindow(tab);
        return;
    }
    ui->ShowWindow(tab);
    // Reached only when the window opens, so a click that closes the wheel is not logged.
    if (tab == WindowName::WheelWindow) Analytics::LogEvent(AnalyticsEvents::ShopClick);
}

// MainWindow is not among kTabWindows, so nothing is spared. Runs when a guide begins.
void MainWindow::HideAll() { HideOtherTabs(WindowName::MainWindow); }

void MainWindow::OnClickSetting() {
    PlaySound(SoundType::Btnpress);
    if (UIManager* ui = Ui()) ui->ShowWindow(WindowName::SettingWindow);
}

void MainWindow::OnClickWatchVideo() {
    PlaySound(SoundType::Btnpress);
    if (UIManager* ui = Ui()) ui->ShowWindow(WindowName::WatchVideoAddCoinWindow);
    Analytics::LogEvent(AnalyticsEvents::SpeedAdClick);
}

void MainWindow::OnClickExtra() {
    PlaySound(SoundType::Btnpress);
    // The panel's active flag is the only record of open or closed, and it changes when the
    // arrow's turn completes, not at the click.
    engine::GameObject* extra = refs_.extraPart.Get();
    if (extra != nullptr && extra->ActiveSelf())
        CloseExtra();
    else
        OpenExtra();
}

void MainWindow::OpenExtra() {
    engine::GameObject* arrow = refs_.extraRotateTr.Get();
    // With no arrow there is no turn to wait for, so the panel appears at once.
    if (arrow == nullptr) {
        SetShown(refs_.extraPart, true);
        return;
    }
    // Only one turn may run at a time; otherwise an opening and a closing tween would both rotate
    // the arrow and both set the panel.
    extraTween_.Kill();
    // Ignores the time scale, so the panel also opens while game time stands still. It appears
    // only after the quarter turn.
    extraTween_ = engine::Tweens::LocalRotate(arrow->transform(), {0.0f, 0.0f, -90.0f}, kExtraTurnSeconds)
                      .SetIgnoreTimeScale()
                      .OnComplete([this] { SetShown(refs_.extraPart, true); });
}

void MainWindow::CloseExtra() {
    engine::GameObject* arrow = refs_.extraRotateTr.Get();
    if (arrow == nullptr) {
        SetShown(refs_.extraPart, false);
        return;
    }
    extraTween_.Kill();
    // The panel stays visible during the turn back to 0 degrees and is hidden at its end.
    extraTween_ = engine::Tweens::LocalRotate(arrow->transform(), {0.0f, 0.0f, 0.0f}, kExtraTurnSeconds)
                      .SetIgnoreTimeScale()
                      .OnComplete([this] { SetShown(refs_.extraPart, false); });
}

// Closes the panel without the click sound and does nothing when it is already hidden.
void MainWindow::CheckHideExtra() {
    engine::GameObject* extra = refs_.extraPart.Get();
    if (extra != nullptr && extra->ActiveSelf()) CloseExtra();
}

void MainWindow::OnClickPetOnSale() {
    // Cleared before the window is shown, so whatever runs as it opens already sees the new value.
    GameSession::Instance().isTempPetEnded = false;
    if (UIManager* ui = Ui()) ui->ShowWindow(WindowName::PetOnSaleWindow);
}

// Shows or hides the sale entry and loads the pet's picture. The id -1 means no pet: the picture
// is then left as it was, as it is for an id missing from the table, yet the entry still follows
// show.
void MainWindow::ShowPetOnSalePart(bool show) {
    isPetOnSaleShown_ = show;
    const std::int32_t petId = PlayerProgress::Instance().PetOnSaleID.GetValue();
    if (show && petId != -1) {
        const auto& pets = ConfigTables::Get().petInfos;
        if (const PetInfo* pet = pets.Find(petId)) {
            if (engine::Image* image = refs_.imagePetOnSale.Get())
                image->SetSprite(AtlasUtil::GetSprite("Atlas/Pet", pet->spriteName));
        } else {
            Dbg::LogErrorFormat("no pet {0} for the sale entry", std::to_string(petId));
        }
    }
    if (engine::Button* button = refs_.btnPetOnSale.Get())
        if (engine::GameObject* entry = button->gameObject().Parent()) entry->SetActive(show);
}

void MainWindow::PlayCounter(const engine::Ref<engine::Animator>& animator) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("play");
}

// Works in two passes: the first gives each slot in the skill book its skill and marks the button,
// the second releases those left unmarked. With four buttons and skills in slots 0 and 2, buttons
// 1 and 3 are released. Calling it again is fine, as it rebuilds the whole row.
void MainWindow::InitSkillButtons() {
    std::vector<bool> given(refs_.skillButtons.size(), false);
    for (const auto& [slot, skillId] : SkillBook::Instance().SkillPos.GetValue()) {
        // The slot comes from stored data and is used as an index, so both ends are checked. A bad
        // one is logged and skipped, and the other slots still get their skills.
        if (slot < 0 || static_cast<std::size_t>(slot) >= refs_.skillButtons.size()) {
            Dbg::LogErrorFormat("skill slot {0} has no skill button", std::to_string(slot));
            continue;
        }
        if (SkillButton* button = refs_.skillButtons[static_cast<std::size_t>(slot)].Get()) {
            button->Init(skillId);
            given[static_cast<std::size_t>(slot)] = true;
        }
    }
    // Without this pass a button whose slot has become empty would keep the skill of an earlier
    // call.
    for (std::size_t i = 0; i < refs_.skillButtons.size(); ++i)
        if (!given[i])
            if (SkillButton* button = refs_.skillButtons[i].Get()) button->Release();
}

// Touches the one slot only, so unlocking a skill does not initialise the other buttons again.
void MainWindow::OnSkillUnlocked(std::int32_t slot, std::int32_t skillId) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= refs_.skillButtons.size()) {
        Dbg::LogErrorFormat("skill slot {0} has no skill button", std::to_string(slot));
        return;
    }
    if (SkillButton* button = refs_.skillButtons[static_cast<std::size_t>(slot)].Get()) button->Init(skillId);
}

void MainWindow::Idle() {
    if (MissionProgress* strip = refs_.missionProgress.Get()) strip->InitDisplay();
}

void MainWindow::FightSucceed() {
    if (MissionProgress* strip = refs_.missionProgress.Get()) strip->InitDisplay();
}

void MainWindow::Clear() {
    MissionProgress* strip = refs_.missionProgress.Get();
    if (strip == nullptr) return;
    // A boss mission has no strip to move on, so it is hidden; other missions slide it.
    if (GameController::IsBossMission())
        strip->Hide();
    else
        strip->Slide();
}

// Only the window's own countdown stops: stopping every routine would also end a running
// opening animation's wait, and the touch blocker would stay up for good.
void MainWindow::FightFailed() { ResetRefillOffer(); }

void MainWindow::Update() {
    UpdateSaleCountdown();
    UpdateBoostFills();
    // The offer is only looked for during a fight. A countdown already started runs in its own
    // routine and does not depend on this check.
    if (GetGameStateValue() == GameState::Fighting) CheckAutoRefillOffer();
}

void MainWindow::UpdateSaleCountdown() {
    if (!isPetOnSaleShown_) return;
    auto* pets = ExistingInstance<PetManager>();
    // With no time left the label keeps its last text; hiding the entry is left to
    // ShowPetOnSalePart.
    if (pets == nullptr || !(pets->PetOnSaleLeftTime() > 0.0f)) return;
    // The cast drops the fraction: 3725.9 seconds left are shown as 3725, that is 1 hour, 2
    // minutes and 5 seconds.
    SetLabel(refs_.textPetOnSaleTime, CommonUtil::ToHourMinuteSecond(static_cast<int>(pets->PetOnSaleLeftTime())));
}

void MainWindow::UpdateBoostFills() {
    // Leaves before any lookup when neither boost runs, which keeps the idle frame cheap.
    if (!isCoinBoostOn_ && !isSpeedUpOn_) return;
    auto* boosts = ExistingInstance<WatchVideoAddCoinRateManager>();
    if (boosts == nullptr) return;
    const GameConfig& config = ConfigTables::Get().gameConfig;
    // Each fill needs its own flag, since one boost may run without the other. It grows from 0 to
    // 1 as the time left runs down.
    if (engine::Image* fill = refs_.imageCoinAdd.Get(); fill != nullptr && isCoinBoostOn_)
        fill->SetFillAmount(UsedShare(config.addCoinDurtaion, boosts->addCoinLeftTime));
    if (engine::Image* fill = refs_.imageSpeedUp.Get(); fill != nullptr && isSpeedUpOn_)
        fill->SetFillAmount(UsedShare(config.speedupDuration, boosts->speedUpLeftTime));
}

}  // namespace bloomhold
