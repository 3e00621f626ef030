/*
 * Runs the lucky wheel from opening to payout. Show fills the slots and pauses game time, and a
 * click leads to StartSpin directly or through a rewarded video. StartSpin fixes the prize before
 * anything moves; Spin then turns the disc to it, and AfterSpinPause offers the reward, counts the
 * spin and restarts the cooldown. The spinning_ flag guards this whole path, and input stays off
 * while it is set. As game time is paused, animation and waits run on real time.
 */
#include "meta/wheel/WheelWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "battle/hooks/BattleSound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "foundation/log/Dbg.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/ShopData.h"
#include "foundation/tables/RewardInfo.h"
#include "foundation/time/TimeController.h"
#include "foundation/util/CommonUtil.h"
#include "meta/quest/QuestManager.h"
#include "meta/reward/RewardWindow.h"
#include "meta/wheel/WheelItem.h"
#include "meta/wheel/WheelPrizes.h"
#include "platform/ads/AdService.h"
#include "platform/ads/PlacementIds.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"

namespace bloomhold {
namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

constexpr const char* kFirstRotateKey = "firstRotateWheel";
constexpr std::int32_t kDailySpins = 5;

// Only the key's presence counts, not its value.
bool HasSpunEver() { return engine::Prefs::Current().HasKey(kFirstRotateKey); }

// Whole seconds left of a wait of `duration` that began at `since`; never more than the
// duration, also when the clock was set back.
int SecondsLeft(engine::DateTime since, int duration) {
    const double passed = engine::WallClock::NowLocal().TotalSecondsSince(since);
    if (passed < 0.0) return duration;
    // Rounding the passed time down means 0 is returned only after the full wait. With a duration
    // of 300, 299.9 seconds passed still gives 1.
    const double left = static_cast<double>(duration) - std::floor(passed);
    return left <= 0.0 ? 0 : static_cast<int>(left);
}

}  // namespace

void WheelWindow::Start() {
    if (engine::Button* b = refs_.btnClose.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnClickClose(); });
    if (engine::Button* b = refs_.btnRotate.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnClickRotate(); });
    PetCollection::Instance().OnPetUnlocked.Subscribe(*this, [this] { Refresh(); });
}

// HideComplete stops the countdown, so it starts afresh here from the saved date, and time spent
// closed counts.
void WheelWindow::OnEnable() {
    UIBaseWindow::OnEnable();
    StartCooldown();
}

void WheelWindow::InitItems() {
    // The table is copied once, because WheelItem::Init writes drawn pets into the copy.
    if (!loaded_) {
        loaded_ = true;
        prizes_ = ShopData::Instance().wheelRewards;
        tableError_ = CheckWheelPrizes(prizes_);
        if (!tableError_.empty()) Dbg::LogError(tableError_);
    }
    items_.clear();
    if (engine::GameObject* disc = refs_.wheelContent.Get())
        for (engine::GameObject* child : disc->Children())
            if (WheelItem* item = child->GetComponent<WheelItem>()) items_.emplace_back(item);
    // Slot index i shows prize i + 1, so prize ids double as slot numbers from 1.
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->Init(static_cast<std::int32_t>(i) + 1, prizes_);
    if (!HasSpunEver() && !items_.empty()) {
        // Until the first spin needInit_ stays true, so each Show redraws the slot that carries
        // the first prize. The loop above has already given the previous one its own prize back.
        firstSpinIndex_ = engine::Random::Global().Range(0, static_cast<int>(items_.size()));
        items_[static_cast<std::size_t>(firstSpinIndex_)]->Init(kFirstPrizeId, prizes_);
    } else {
        firstSpinIndex_ = -1;
        needInit_ = false;
    }
}

void WheelWindow::Show() {
    UIBaseWindow::Show();
    if (needInit_) InitItems();
    const GuideProgress& guides = GuideProgress::Instance();
    SetShown(refs_.wheel, guides.IsWheelUnlocked());
    SetShown(refs_.btnRotate, guides.IsWheelUnlocked());
    SetShown(refs_.adStore, guides.IsAdStoreUnlocked());
    // The flag keeps a repeated Show from pausing twice; ReleasePause undoes exactly one pause.
    if (!holdsPause_) {
        if (auto time = TimeController::Instance()) {
            time->Pause();
            holdsPause_ = true;
        }
    }
}

void WheelWindow::Refresh() {
    UIBaseWindow::Refresh();
    SetLabel(refs_.leftCountTxt, "( " + std::to_string(ShopData::Instance().GetLeftRotateCount()) + " / 5 )");
    UpdateSigns();
}

void WheelWindow::UpdateSigns() {
    // OnClickRotate tests the same condition, so the sign tells whether a click will ask for a
    // video.
    const bool free = !PlayerProgress::Instance().HasRotatedWheelToday();
    SetShown(refs_.freeSign, free);
    SetShown(refs_.adSign, !free);
}

void WheelWindow::StartCooldown() {
    if (!gameObject().ActiveInHierarchy()) return;
    // The old countdown must stop first, or two of them would write to the same label and button.
    cooldown_.Stop();
    cooldown_ = StartRoutine(Cooldown());
}

engine::Routine WheelWindow::Cooldown() {
    engine::Button* rotate = refs_.btnRotate.Get();
    const ShopData& shop = ShopData::Instance();
    // With no spins left the routine ends here and nothing turns the button back on.
    if (shop.GetLeftRotateCount() < 1) {
        if (rotate) rotate->SetInteractable(false);
        co_return;
    }
    int left = SecondsLeft(shop.lastRotateDate.GetValue(), ShopData::rotateCooldownSeconds);
    if (left > 0 && rotate) rotate->SetInteractable(false);
    while (left >= 1) {
        SetLabel(refs_.cdTimeTxt, CommonUtil::ToHourMinuteSecond(left));
        co_await engine::WaitRealSeconds(1.0);
        --left;
    }
    SetLabel(refs_.cdTimeTxt, "SPIN");
    // A countdown ending during a spin must not enable the button.
    if (rotate && !spinning_) rotate->SetInteractable(true);
}

void WheelWindow::OnClickRotate() {
    Analytics::LogEvent(AnalyticsEvents::ShopRoll);
    PlayBattleSound("Btnpress");
    if (spinning_) return;
    if (!PlayerProgress::Instance().HasRotatedWheelToday()) {
        StartSpin();
        return;
    }
    // The video can outlast the window, so the callback holds a Ref and checks it. StartSpin then
    // repeats its own checks, as the state may have changed meanwhile.
    AdService::ShowRewardedVideo(
        [self = engine::Ref<WheelWindow>(this)] {
            WheelWindow* window = self.Get();
            if (window == nullptr || !window->IsShow()) {
                engine::Log::Info("WheelWindow: a spin video finished after the wheel closed; no spin");
                return;
            }
            window->StartSpin();
        },
        PlacementIds::LuckyWheel);
}

void WheelWindow::StartSpin() {
    if (spinning_) return;
    const ShopData& shop = ShopData::Instance();
    if (shop.GetLeftRotateCount() < 1 || SecondsLeft(shop.lastRotateDate.GetValue(), ShopData::rotateCooldownSeconds) > 0) {
        engine::Log::Info("WheelWindow: no spin is ready; nothing turns");
        return;
    }
    // These defaults serve the very first spin: with firstSpinIndex_ 2, prize 9 is won on slot 3.
    // Otherwise the picked id is also the slot.
    std::int32_t id = kFirstPrizeId;
    std::int32_t slot = firstSpinIndex_ + 1;
    if (HasSpunEver() || firstSpinIndex_ < 0) {
        const auto picked = PickWheelPrize(prizes_, shop.totalRotateCount.GetValue(), engine::Random::Global());
        if (!picked) {
            Dbg::LogError(tableError_.empty() ? std::string("WheelWindow: no prize can be picked; no spin") : tableError_);
            return;
        }
        id = *picked;
        slot = *picked;
    }
    const WheelRewardInfo* prize = prizes_.Find(id);
    // This must come before input is switched off, since returning later would leave the player
    // locked out. It also guards the index items_[slot - 1] in Spin.
    if (prize == nullptr || slot < 1 || slot > static_cast<std::int32_t>(items_.size())) {
        Dbg::LogErrorFormat("WheelWindow: prize {0} has no slot on the wheel; no spin", id);
        return;
    }
    spinning_ = true;
    SetInput(false);
    // The reward is stored before the disc turns, so the animation has no say in what is won.
    GameSession::Instance().pendingReward = RewardInfo{prize->rewardType, prize->rewardCount};
    StartRoutine(Spin(slot));
}

// Each SetInput(false) needs a matching true. AfterSpinPause does it after a full spin,
// HideComplete after one cut short.
void WheelWindow::SetInput(bool on) {
    if (engine::EventSystem* input = engine::EventSystem::CurrentOrNull()) input->SetEnabled(on);
    if (auto manager = UIManager::Instance()) manager->SetEnableBackKey(on);
}

engine::Routine WheelWindow::Spin(std::int32_t slot) {
    engine::GameObject* disc = refs_.wheelContent.Get();
    // Slot 3 covers 90 to 135 degrees. Here a is 135 and stop falls between 100 and 124, clear of
    // both borders.
    const int a = slot * static_cast<int>(kSlotDegrees);
    const int stop = engine::Random::Global().Range(a - 35, a - 10);
    const int turns = engine::Random::Global().Range(8, 11);
    const float start = disc ? disc->transform().LocalRotationZ() : 0.f;
    // Subtracting the start angle lets a spin begin wherever the last one ended. From 0 to a stop
    // of 110 with eight turns it is 2990 degrees.
    const float total = static_cast<float>(stop + turns * 360) - start;
    float turned = 0.f;
    while (turned < total) {
        co_await engine::NextFrame();
        const float step = refs_.rotateSpeed * engine::Time::UnscaledDeltaTime();
        turned += step;
        if (disc) disc->transform().SetLocalRotationZ(disc->transform().LocalRotationZ() + step);
    }
    // The last step can overshoot, by up to 24 degrees at 60 frames a second, enough to show a
    // neighbouring slot. Setting the angle outright corrects that.
    if (disc) disc->transform().SetLocalRotationZ(static_cast<float>(stop));
    if (engine::GameObject* effect = refs_.wheelEffectTr.Get()) {
        if (WheelItem* item = items_[static_cast<std::size_t>(slot - 1)].Get())
            effect->transform().SetLocalRotationZ(item->transform().LocalRotationZ());
        effect->SetActive(true);
    }
    closeDelay_ = refs_.splashClip;
    co_await AfterSpinPause();
}

engine::Routine WheelWindow::AfterSpinPause() {
    // The pause runs in whole seconds: 1.0 waits once, 1.5 waits twice and 0 not at all.
    while (closeDelay_ > 0.f) {
        co_await engine::WaitRealSeconds(1.0);
        closeDelay_ -= 1.f;
    }
    SetShown(refs_.wheelEffectTr, false);
    SetInput(true);
    // This must be cleared before AfterSpin, whose new countdown enables the button only when no
    // spin is running.
    spinning_ = false;
    RewardWindow::Offer(GameSession::Instance().pendingReward);
    AfterSpin();
    Refresh();
    if (!HasSpunEver()) {
        GuideProgress::Instance().firstRotateWheel.SetValue(true);
        // The first prize's slot shows its own prize from now on.
        if (firstSpinIndex_ >= 0 && static_cast<std::size_t>(firstSpinIndex_) < items_.size())
            items_[static_cast<std::size_t>(firstSpinIndex_)]->Init(firstSpinIndex_ + 1, prizes_);
        firstSpinIndex_ = -1;
        needInit_ = false;
    }
    Analytics::LogEvent(AnalyticsEvents::VideoRewardLuckyWheel);
}

void WheelWindow::AfterSpin() {
    PlayerProgress& progress = PlayerProgress::Instance();
    if (!progress.HasRotatedWheelToday()) progress.SetRotatedWheelToday(1);
    if (auto quests = QuestManager::Instance()) quests->RotateWheel();
    ShopData& shop = ShopData::Instance();
    shop.SetLeftRotateCount(shop.GetLeftRotateCount() - 1);
    shop.lastRotateDate.SetValue(engine::WallClock::NowLocal());
    shop.totalRotateCount.SetValue(shop.totalRotateCount.GetValue() + 1);
    // Comes last because the countdown reads the spin count and date set above.
    StartCooldown();
}

void WheelWindow::OnClickClose() {
    PlayBattleSound("MainPopClose");
    GameSession& session = GameSession::Instance();
    // Acknowledged before the event is raised, so its listeners see the new state.
    session.AcknowledgeStorePrice();
    session.OnRedPointChanged.Raise();
    HideWithoutAni();
    PlayHideAnimation(false);
}

void WheelWindow::Hide() {
    GameSession& session = GameSession::Instance();
    session.AcknowledgeStorePrice();
    session.OnRedPointChanged.Raise();
    UIBaseWindow::Hide();
}

void WheelWindow::HideComplete() {
    UIBaseWindow::HideComplete();
    // This also stops a running Spin, which then never reaches its own clean-up, so the block
    // below does it. A spinning_ left true would block every later spin.
    StopAllRoutines();
    if (spinning_) {  // closed by another screen mid-spin: nothing was counted, input comes back
        spinning_ = false;
        SetInput(true);
        SetShown(refs_.wheelEffectTr, false);
    }
    ReleasePause();
}

void WheelWindow::ReleasePause() {
    // Safe to call repeatedly: without a held pause, nothing is resumed.
    if (!holdsPause_) return;
    holdsPause_ = false;
    if (auto time = TimeController::Instance()) time->Resume();
}

}  // namespace bloomhold
