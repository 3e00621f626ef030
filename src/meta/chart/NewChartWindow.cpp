/*
 * Shows one bestiary entry, zombie or plant, with its figure and an optional star reward bought
 * with a video. Show drives an opening: ShowEntry picks the id, ShowNewZombie or ShowNewPlant
 * fills the entry fields and spawns the figure, and Show then draws the texts and the unlock
 * button from those fields. Both buttons end in Hide, and the follow-up work waits for
 * HideComplete. The single static action slot separates the two roads, so it and the session's
 * chart ids must be set before Show runs.
 */
#include "meta/chart/NewChartWindow.h"

#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/ExistingInstance.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "battle/controller/GameController.h"
#include "battle/hooks/BattleSound.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/core/ProcessState.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/ResourceLoader.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"
#include "meta/reward/RewardWindow.h"
#include "platform/ads/AdService.h"
#include "platform/ads/PlacementIds.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"
#include "UIFrameWork/scene/TemplateParts.h"

namespace bloomhold {

namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

// One slot shared by all instances. As a function-local static it is built on first use, so code
// running during static initialisation can reach it in any order.
std::function<void()>& RewardAction() {
    static std::function<void()> action;
    return action;
}

const ProcessReset kForgetRewardAction{[] { RewardAction() = nullptr; }};

}  // namespace

// A second registration replaces the first. Registering an empty function equals registering none:
// HasRewardAction stays false and the window takes the reminder road.
void NewChartWindow::RegisterRewardAction(std::function<void()> action) { RewardAction() = std::move(action); }

bool NewChartWindow::HasRewardAction() { return static_cast<bool>(RewardAction()); }

void NewChartWindow::Start() {
    if (engine::Button* b = refs_.btnConfirm.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnConfirmClick(); });
    if (engine::Button* b = refs_.btnUnlock.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnUnlockClick(); });
}

// Fields survive between showings, so everything the drawing below reads is set afresh here or in
// ShowEntry.
void NewChartWindow::Show() {
    UIBaseWindow::Show();
    starReward_ = 0;
    DestroyFigure();  // a figure of an earlier showing never stays
    // The result is kept because both click paths need it: without an entry, entryId_ may still
    // hold the id of an earlier showing.
    hasEntry_ = ShowEntry();
    if (!hasEntry_) {
        SetShown(refs_.btnUnlock, false);
        if (!fromBestiary_) Hide();  // nothing to announce: go on as if confirmed
        return;
    }
    bool locked = false;
    // Only bestiary entries can be locked; a reminder leaves this false. Zombies are looked up in
    // a list, while plants compare ids: with CurPlayerId 3, plant 3 is open and plant 4 is locked.
    if (fromBestiary_) {
        const PlayerProgress& progress = PlayerProgress::Instance();
        locked = isZombie_ ? !progress.UnlockEnemyIds.Contains(entryId_) : progress.CurPlayerId.GetValue() < entryId_;
    }
    // A locked entry hides the button but leaves starReward_ at its cost, so StarReward() alone
    // does not tell whether the offer is visible.
    if (starReward_ == -1 || locked) {
        SetShown(refs_.btnUnlock, false);
    } else {
        SetShown(refs_.btnUnlock, true);
        SetLabel(refs_.rewardTxt, "+" + std::to_string(starReward_));
    }
    SetLabel(refs_.titleTxt, title_);
    SetLabel(refs_.nameTxt, entryName_);
}

// Chooses the entry and returns false when there is none. The road is sampled into fromBestiary_
// here, but HideComplete asks HasRewardAction again, so a change to the slot while the window is
// open decides how it closes.
bool NewChartWindow::ShowEntry() {
    GameSession& session = GameSession::Instance();
    const PlayerProgress& progress = PlayerProgress::Instance();
    fromBestiary_ = HasRewardAction();
    if (fromBestiary_) {
        // -1 means no id was handed over. If both ids are set, the zombie wins.
        if (session.chartEnemyId != -1) {
            entryId_ = session.chartEnemyId;
            ShowNewZombie();
        } else if (session.chartPlayerId != -1) {
            entryId_ = session.chartPlayerId;
            ShowNewPlant();
        } else {
            Dbg::LogError("data error! return");
            return false;
        }
        return true;
    }
    if (progress.NewUnlockEnemyIds.Count() > 0) {
        // Index 0 is read without being removed. The entry leaves the list on confirm or after the
        // video; until then the next reminder would pick it again.
        entryId_ = progress.NewUnlockEnemyIds.GetAt(0);
        ShowNewZombie();
    } else if (progress.NewUnlockPlayerIds.Count() > 0) {
        entryId_ = progress.NewUnlockPlayerIds.GetAt(0);
        ShowNewPlant();
    } else {
        Dbg::LogWarning("NewChartWindow: a reminder with no new entry; it closes at once");
        return false;
    }
    return true;
}

void NewChartWindow::ShowNewZombie() {
    isZombie_ = true;
    title_ = "NEW ZOMBIE";
    const ConfigTables& tables = ConfigTables::Get();
    const EnemyInfo* row = tables.enemyInfos.Find(entryId_);
    entryName_ = row != nullptr ? row->name : std::string();
    templateName_ = row != nullptr ? row->newUnlockPrefabName : std::string();
    SpawnFigure(templateName_, "walk");
    // An id in this list has had its stars claimed, so starReward_ becomes -1. The cost comes from
    // ChartEnemyInfo, not from the EnemyInfo row used for the name, so one row can exist without
    // the other.
    if (!PlayerProgress::Instance().UnlockStarEmemyIds.Contains(entryId_)) {
        if (const ChartEnemyInfo* chart = tables.chartEnemyInfos.Find(entryId_)) {
            starReward_ = chart->unlockStarCost;
        } else {
            Dbg::LogError("id  not contain in ChartEnemyInfo ,id=" + std::to_string(entryId_));
            starReward_ = -1;
        }
    } else {
        starReward_ = -1;
    }
}

// Mirrors ShowNewZombie, except that name, template and star cost all come from the one PlayerInfo
// row.
void NewChartWindow::ShowNewPlant() {
    isZombie_ = false;
    title_ = "NEW PLANT";
    const PlayerInfo* row = ConfigTables::Get().playerInfos.Find(entryId_);
    entryName_ = row != nullptr ? row->name : std::string();
    templateName_ = row != nullptr ? row->newUnlockPrefabName : std::string();
    SpawnFigure(templateName_, "idle");
    if (!PlayerProgress::Instance().UnlockStarPlayerIds.Contains(entryId_)) {
        if (row != nullptr) {
            starReward_ = row->unlockStarCost;
        } else {
            Dbg::LogError("id  not contain in PlayerInfo ,id=" + std::to_string(entryId_));
            starReward_ = -1;
        }
    } else {
        starReward_ = -1;
    }
}

// Puts a figure under the content node and remembers it for DestroyFigure. Without a content node
// nothing is spawned and figure_ stays empty.
void NewChartWindow::SpawnFigure(const std::string& templateName, const char* animation) {
    engine::GameObject* content = refs_.content.Get();
    if (content == nullptr) return;
    engine::GameObject* figure = nullptr;
    if (!templateName.empty() && engine::Templates::Has(templateName))
        figure = ResourceLoader::SpawnObject(templateName, false, content);
    if (figure == nullptr) {
        // No figure of its own yet: a plain stand-in in its place.
        figure = &ui_parts::Node(*content, "Figure", popup_parts::kCentre, {0.0f, 0.0f}, {360.0f, 360.0f});
        ui_parts::AddImage(*figure, {isZombie_ ? 0.45f : 0.3f, isZombie_ ? 0.55f : 0.8f, 0.3f, 1.0f});
    }
    figure->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (auto* skeleton = figure->GetComponentInChildren<engine::SkeletonAnimation>())
        skeleton->SetAnimation(0, animation, true);
    figure_ = figure;
}

// Can be called repeatedly: the reference is emptied, so HideComplete followed by the next Show
// destroys the figure once.
void NewChartWindow::DestroyFigure() {
    if (engine::GameObject* figure = figure_.Get()) engine::Destroy(figure);
    figure_ = {};
}

void NewChartWindow::TakeOffNewList() const {
    const PlayerProgress& progress = PlayerProgress::Instance();
    // Only the entry's own kind: zombie and form ids share numbers.
    if (isZombie_)
        progress.NewUnlockEnemyIds.Remove(entryId_);
    else
        progress.NewUnlockPlayerIds.Remove(entryId_);
}

void NewChartWindow::OnConfirmClick() {
    PlayBattleSound("Btnpress");
    // Without this check a stale entryId_ could remove an unrelated id from a new-list.
    if (hasEntry_) TakeOffNewList();
    Hide();
}

void NewChartWindow::OnUnlockClick() {
    PlayBattleSound("Btnpress");
    // The video may outlast the window, so the callback holds a Ref and looks the window up again
    // instead of capturing a bare pointer.
    AdService::ShowRewardedVideo(
        [self = engine::Ref<NewChartWindow>(this)] {
            if (NewChartWindow* window = self.Get()) window->OnUnlockVideoDone();
        },
        PlacementIds::ChartReward);
}

void NewChartWindow::OnUnlockVideoDone() {
    // The window may have been closed while the video ran, and -1 means there is nothing to grant,
    // so the state is checked again here and not only at the click.
    if (!IsShow() || !hasEntry_ || starReward_ < 0) {
        Dbg::LogWarning("NewChartWindow: a reward video finished with no entry on show; nothing granted");
        return;
    }
    const PlayerProgress& progress = PlayerProgress::Instance();
    // On the reminder road the entry must leave its list before Hide, since the following
    // CheckClear may bring up the next reminder from the same list.
    if (!fromBestiary_) TakeOffNewList();
    if (isZombie_)
        progress.UnlockStarEmemyIds.Add(entryId_);
    else
        progress.UnlockStarPlayerIds.Add(entryId_);
    Hide();
    RewardWindow::Offer({"star", std::to_string(starReward_)});
    Analytics::LogEvent(AnalyticsEvents::VideoRewardChart);
}

// Runs the follow-up of whichever road applies.
void NewChartWindow::HideComplete() {
    UIBaseWindow::HideComplete();
    DestroyFigure();
    if (!HasRewardAction()) {
        // The reminder road: the next reminder or the mission's clear.
        if (checkClear_) {
            checkClear_();
        } else if (GameController* controller = ExistingInstance<GameController>()) {
            controller->CheckClear();
        }
        AdService::ShowInterstitial(kInterstitialPosition);
        return;
    }
    // The action is moved out and the slot and both ids are cleared before the call, so the action
    // can register a new one or hand over another id without having it wiped afterwards. The
    // explicit nullptr is needed because a moved-from std::function has an unspecified state.
    std::function<void()> action = std::move(RewardAction());
    RewardAction() = nullptr;
    GameSession& session = GameSession::Instance();
    session.chartEnemyId = -1;
    session.chartPlayerId = -1;
    if (action) action();
}

}  // namespace bloomhold
