/*
 * Runs the rating prompt from the question whether it may open to the payout. The battle first
 * sets the position, which Show then records as used while it takes the game-time pause. Star
 * presses go through SetRating, which unlocks the submit button and redraws the stars; OnSubmit
 * pays for a full rating and closes the prompt. What must outlast one window sits in RateRun for
 * the run and in PlayerProgress beyond it.
 */
#include "meta/popups/RateWindow.h"

#include "UIFrameWork/manager/UIManager.h"
#include "battle/hooks/BattleSound.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/core/Singleton.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"
#include "meta/reward/RewardWindow.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"
#include "platform/links/OpenLink.h"

namespace bloomhold {

namespace {

// What the prompt remembers for the run (fresh with each engine, so with each app start).
class RateRun final : public Singleton<RateRun> {
public:
    std::int32_t ratePos = 0;
    bool openedThisRun = false;
};

// Show and OnSubmit both come through here for the same prompt; the check keeps a position from
// being listed twice.
void RememberPosition(std::int32_t position) {
    const auto& used = PlayerProgress::Instance().RatedPos;
    if (!used.Contains(position)) used.Add(position);
}

// `first` then `second` through the reward popup, whether or not it is open already.
void OfferInOrder(const RewardInfo& first, const RewardInfo& second) {
    auto manager = UIManager::Instance();
    if (!manager) return;
    if (manager->IsShowWindow(WindowName::RewardWindow)) {
        // The queue is taken from its back: the second goes in first.
        RewardWindow::RewardsData.push_back(second);
        RewardWindow::RewardsData.push_back(first);
        return;
    }
    // With the popup closed, the first reward travels as the session's pending reward, set before
    // the window is shown, and only the second waits in the queue.
    GameSession::Instance().pendingReward = first;
    manager->ShowWindow(WindowName::RewardWindow);
    RewardWindow::RewardsData.push_back(second);
}

}  // namespace

bool RateWindow::CanShowRateWindow(std::int32_t position) {
    if (PlayerProgress::Instance().IsRated.GetValue() || RateRun::Instance().openedThisRun) return false;
    return !PlayerProgress::Instance().RatedPos.Contains(position);
}

std::int32_t RateWindow::RatePos() { return RateRun::Instance().ratePos; }

void RateWindow::SetRatePos(std::int32_t position) { RateRun::Instance().ratePos = position; }

void RateWindow::Awake() {
    UIBaseWindow::Awake();
    Analytics::LogEvent(AnalyticsEvents::GuideRateUs);
    for (std::size_t i = 0; i < refs_.btnStars.size(); ++i) {
        if (engine::Button* star = refs_.btnStars[i].Get()) {
            // Ratings count from 1 while the list counts from 0: the button at index 2 stands for
            // rating 3. The value is captured by copy, so each listener keeps its own.
            const auto rating = static_cast<std::int32_t>(i + 1);
            CommonUtil::AddClickListener(*star, *this, [this, rating] {
                PlayBattleSound("Btnpress");
                SetRating(rating);
            });
        }
    }
    if (engine::Button* submit = refs_.btnSubmit.Get()) {
        submit->SetInteractable(false);
        CommonUtil::AddClickListener(*submit, *this, [this] { OnSubmit(); });
    }
    ShowStars();
    RateRun::Instance().openedThisRun = true;
}

void RateWindow::Show() {
    UIBaseWindow::Show();
    RateRun::Instance().openedThisRun = true;  // also when Awake ran before (a second showing)
    // Reads the position of the run, so SetRatePos has to be called before the window is shown.
    RememberPosition(RatePos());
    pause_.Take();
}

void RateWindow::Hide() {
    // A repeated Hide ends here, before the base class or the pause is touched again.
    if (!IsShow()) return;
    UIBaseWindow::Hide();
    pause_.Release();
}

// May be called again before submitting; the latest choice replaces the earlier one.
void RateWindow::SetRating(std::int32_t rating) {
    rating_ = rating;
    if (engine::Button* submit = refs_.btnSubmit.Get()) submit->SetInteractable(true);
    ShowStars();
}

void RateWindow::ShowStars() {
    // With rating 3, the indexes 0, 1 and 2 are lit and 3 and 4 are dark. Rating 0, the value
    // before any choice, lights none.
    for (std::size_t i = 0; i < refs_.starts.size(); ++i)
        if (engine::GameObject* star = refs_.starts[i].Get()) star->SetActive(static_cast<std::int32_t>(i) < rating_);
    // With five stars, only rating 5 fires "open"; 0 to 4 fire "close".
    if (engine::Animator* box = refs_.boxAni.Get())
        box->SetTrigger(rating_ == static_cast<std::int32_t>(refs_.starts.size()) ? "open" : "close");
}

void RateWindow::OnSubmit() {
    // The first submit hides the window, so a further press stops here and cannot pay a second
    // time.
    if (!IsShow()) return;
    PlayBattleSound("Btnpress");
    if (rating_ == static_cast<std::int32_t>(refs_.btnStars.size())) {
        OpenLink(ConfigTables::storePageUrl);
        PlayerProgress::Instance().IsRated.SetValue(true);
        OfferInOrder({"star", kStarReward}, {"coin", kCoinReward});
        Analytics::LogEvent(AnalyticsEvents::RateUsReward);
    }
    Hide();
    RememberPosition(RatePos());
}

}  // namespace bloomhold
