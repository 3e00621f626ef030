/*
 * Runs the daily reward popup from filling the cells to handing out the reward. DailyCount is the
 * number of steps claimed and so also the index of today's cell, which is why row ids, starting at
 * 1, are read as count + 1 before a claim and as count after it. A claim, plain or after the
 * video, goes through MarkClaimed and StartClose; the countdown then calls Hide, and HideComplete
 * offers the reward. claimed_ blocks a second claim in the same showing, and holdsPause_ pairs
 * each pause with one resume.
 */
#include "meta/daily/DailyWindow.h"

#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "battle/hooks/BattleSound.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/log/Dbg.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/tables/RewardInfo.h"
#include "foundation/time/TimeController.h"
#include "foundation/util/CommonUtil.h"
#include "meta/common/RewardViews.h"
#include "meta/reward/RewardWindow.h"
#include "platform/ads/AdService.h"
#include "platform/ads/PlacementIds.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"

namespace bloomhold {
namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

constexpr std::size_t kSteps = 7;

// Ids run from 1, so cell 0 is row 1.
const DailyInfo* Step(std::int32_t id) { return ConfigTables::Get().dailyInfos.Find(id); }

// Gives an empty reference when the path is missing, so a template lacking a part loses only that
// part.
template <class T>
engine::Ref<T> ChildComponent(engine::GameObject& root, const char* path) {
    engine::GameObject* child = root.Find(path);
    return child ? engine::Ref<T>(child->GetComponent<T>()) : engine::Ref<T>();
}

}  // namespace

void DailyWindow::Start() {
    if (engine::Button* b = refs_.btnClaim.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnClickClaim(); });
    if (engine::Button* b = refs_.btnClaimDouble.Get())
        CommonUtil::AddClickListener(*b, *this, [this] { OnClickClaimDouble(); });
}

// A non-null result also proves that the index is within claimImgs, which FillCell relies on when
// it indexes the vector directly.
engine::GameObject* DailyWindow::CellObject(std::size_t cell) const {
    if (cell >= refs_.claimImgs.size()) return nullptr;
    engine::Image* image = refs_.claimImgs[cell].Get();
    return image ? &image->gameObject() : nullptr;
}

void DailyWindow::Show() {
    UIBaseWindow::Show();
    // Cells outlive a showing but their contents do not; without this, each reopening would stack
    // new copies on the old ones.
    for (const auto& placed : placed_) engine::Destroy(placed.Get());
    placed_.clear();
    claimed_ = false;
    const std::int32_t count = PlayerProgress::Instance().DailyCount.GetValue();
    for (std::size_t cell = 0; cell < kSteps; ++cell) {
        const DailyInfo* row = Step(static_cast<std::int32_t>(cell) + 1);
        if (row == nullptr) {
            Dbg::LogErrorFormat("DailyWindow: DailyInfo has no row {0}", cell + 1);
            continue;
        }
        FillCell(cell, *row, count);
    }
    Analytics::LogEvent(AnalyticsEvents::GuideDaily);
    // Show can run again while the pause is held. The flag prevents a second Pause, which the
    // single Resume in ReleasePause would not match.
    if (!holdsPause_) {
        if (auto time = TimeController::Instance()) {
            time->Pause();
            holdsPause_ = true;
        }
    }
    // With a count of 2, cells 0 and 1 carry the mark and cell 2 is highlighted. A count of 7
    // highlights none of the seven.
    for (std::size_t i = 0; i < refs_.claimEffects.size(); ++i)
        SetShown(refs_.claimEffects[i], static_cast<std::int32_t>(i) == count);
    SetButtons(true);
}

void DailyWindow::FillCell(std::size_t cell, const DailyInfo& row, std::int32_t claimed) {
    engine::GameObject* parent = CellObject(cell);
    if (parent == nullptr) return;
    const bool done = static_cast<std::int32_t>(cell) < claimed;
    if (row.rewardType == "pet" && refs_.petRewardPrefab) {
        engine::GameObject& pet = refs_.petRewardPrefab(*parent);
        pet.SetActive(true);
        placed_.emplace_back(&pet);
        // For a pet step rewardCount is the pet's id, not an amount.
        if (const PetInfo* info = reward_views::FindPet(std::to_string(row.rewardCount), "DailyWindow")) {
            std::vector<engine::Ref<engine::GameObject>> stars;
            if (engine::GameObject* marks = pet.Find("Content/Stars"))
                for (engine::GameObject* star : marks->Children()) stars.emplace_back(star);
            reward_views::ShowPet(*info, ChildComponent<engine::Image>(pet, "Content/Mask/Icon"),
                                  ChildComponent<engine::Image>(pet, "Content/Mask"),
                                  {ChildComponent<engine::Image>(pet, "Content/Border")}, stars);
        }
    } else if (row.rewardType == "star" && refs_.starRewardPrefab) {
        engine::GameObject& star = refs_.starRewardPrefab(*parent);
        star.SetActive(true);
        placed_.emplace_back(&star);
        reward_views::ShowCurrencyIcon(ChildComponent<engine::Image>(star, "Icon"), "star");
        SetLabel(ChildComponent<engine::Text>(star, "Count"), BigNumberUtil::ToUnitString(std::to_string(row.rewardCount)));
        // Only today's cell writes the doubled amount, since all cells share one label: a reward
        // of 50 reads as 100 there.
        if (static_cast<std::int32_t>(cell) == claimed)
            SetLabel(refs_.starDoubleTxt, BigNumberUtil::ToUnitString(std::to_string(2 * row.rewardCount)));
    }
    if (done && refs_.rewardMarkPrefab) {
        engine::GameObject& mark = refs_.rewardMarkPrefab(*parent);
        mark.SetActive(true);
        placed_.emplace_back(&mark);
    }
    if (engine::Image* image = refs_.claimImgs[cell].Get()) image->SetSprite(done ? refs_.claimedSp : refs_.unClaimSp);
}

void DailyWindow::ShowComplete() {
    UIBaseWindow::ShowComplete();
    const DailyInfo* today = Step(PlayerProgress::Instance().DailyCount.GetValue() + 1);
    // A claim may come before the opening has completed. DailyCount then already points at the
    // next step, so claimed_ has to keep the button hidden.
    SetShown(refs_.btnClaimDouble, !claimed_ && today != nullptr && today->rewardType == "star");
}

void DailyWindow::SetButtons(bool on) {
    if (engine::Button* b = refs_.btnClaim.Get()) b->SetInteractable(on);
    if (engine::Button* b = refs_.btnClaimDouble.Get()) b->SetInteractable(on);
}

void DailyWindow::OnClickClaim() {
    if (claimed_) return;
    // Clears a doubling left by an earlier click whose video did not finish.
    isDouble_ = false;
    MarkClaimed();
    PlayBattleSound("BtnClose");
    SetButtons(false);
    StartClose();
}

// Nothing is claimed yet and the buttons stay usable, so the player can still take the plain
// reward if the video does not complete.
void DailyWindow::OnClickClaimDouble() {
    if (claimed_) return;
    isDouble_ = true;
    PlayBattleSound("BtnClose");
    AdService::ShowRewardedVideo(
        [self = engine::Ref<DailyWindow>(this)] {
            if (DailyWindow* window = self.Get()) window->OnDoubleVideoDone();
        },
        PlacementIds::DailyDouble);
}

void DailyWindow::OnDoubleVideoDone() {
    // A video finishing after the claim (or after the window closed) gives nothing more.
    if (claimed_ || !IsShow()) {
        engine::Log::Info("DailyWindow: a double video finished after the step was claimed; ignored");
        return;
    }
    isDouble_ = true;
    Analytics::LogEvent(AnalyticsEvents::VideoReward2XDouble);
    MarkClaimed();
    SetButtons(false);
    StartClose();
}

// Records the claim at once instead of at closing, so the progress does not depend on the
// countdown finishing.
void DailyWindow::MarkClaimed() {
    claimed_ = true;
    PlayerProgress& progress = PlayerProgress::Instance();
    // Read before the increment: with a count of 2, cell 2 gets the mark, DailyCount becomes 3,
    // and HideComplete loads row 3, the same step.
    const std::int32_t count = progress.DailyCount.GetValue();
    const auto cell = static_cast<std::size_t>(count);
    if (cell < refs_.claimImgs.size()) {
        if (engine::Image* image = refs_.claimImgs[cell].Get()) image->SetSprite(refs_.claimedSp);
        if (engine::GameObject* parent = CellObject(cell); parent && refs_.rewardMarkPrefab) {
            engine::GameObject& mark = refs_.rewardMarkPrefab(*parent);
            mark.SetActive(true);
            placed_.emplace_back(&mark);
            if (auto* animator = mark.GetComponent<engine::Animator>()) animator->SetTrigger("play");
        }
    }
    progress.DailyCount.SetValue(count + 1);
    progress.SetDailyClaimedToday(1);
}

void DailyWindow::StartClose() {
    closeDelay_ = 1.f;
    StartRoutine(CloseCountdown());
}

engine::Routine DailyWindow::CloseCountdown() {
    while (closeDelay_ > 0.f) {
        // Real time is needed because this window holds the game paused. A delay of 1 gives a
        // single pass.
        co_await engine::WaitRealSeconds(1.0);
        closeDelay_ -= 1.f;
    }
    Hide();
}

// The pause is released here and not in the countdown, so closing without a claim also resumes the
// game.
void DailyWindow::Hide() {
    UIBaseWindow::Hide();
    ReleasePause();
}

void DailyWindow::ReleasePause() {
    if (!holdsPause_) return;
    // Cleared before resuming, so a repeated Hide does not resume twice.
    holdsPause_ = false;
    if (auto time = TimeController::Instance()) time->Resume();
}

void DailyWindow::HideComplete() {
    UIBaseWindow::HideComplete();
    if (!claimed_) return;  // closed without a claim (the scene going away): nothing to hand out
    // Reset before the offer, so another HideComplete without a new claim hands out nothing.
    claimed_ = false;
    const DailyInfo* row = Step(PlayerProgress::Instance().DailyCount.GetValue());
    if (row != nullptr) {
        // Doubling suits star steps only, as it would turn a pet's id into another id;
        // ShowComplete hides the double button on the other steps.
        const std::int32_t amount = isDouble_ ? 2 * row->rewardCount : row->rewardCount;
        RewardWindow::Offer(RewardInfo{row->rewardType, std::to_string(amount)});
    }
    // The comparison is strict: 3600 seconds away opens nothing, 3601 does. The check sits after
    // the claim test, so closing without a claim skips it as well.
    if (GuideProgress::Instance().GuidedReborn.GetValue() && PlayerProgress::Instance().OfflineSeconds.GetValue() > 3600)
        if (auto manager = UIManager::Instance()) manager->ShowWindow(WindowName::OfflineWindow);
}

}  // namespace bloomhold
