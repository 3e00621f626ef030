/*
 * Keeps the fight display current: mission title, boss hit points, boss clock and the part that
 * gives way to other windows. Fight state changes arrive through FightStateHub, hits through the
 * battle's event and guide changes through GuideSignals. The boss clock is a routine that reports
 * the failure to the battle itself when time runs out with enemies left. After a video retry a
 * short fill of the time bar runs first and then starts that same clock with 10 seconds.
 */
#include "screens/fight/FightWindow.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/fight/FightStateHub.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PlayerProgress.h"
#include "screens/guide/GuideSignals.h"

namespace bloomhold {

namespace {

using null_safe::SetShown;

// The windows the lower part of the display gives way to.
constexpr std::array<WindowName, 6> kCoveringWindows = {
    WindowName::PlayerWindow,     WindowName::PetWindow,        WindowName::QuestWindow,
    WindowName::WheelWindow,      WindowName::PlayerInfoWindow, WindowName::FightFailedWindow,
};

bool IsCovering(WindowName name) {
    for (WindowName w : kCoveringWindows)
        if (w == name) return true;
    return false;
}

// The longest finite float takes 44 characters here (sign, 39 digits, point, two decimals and the
// terminator), so 48 are enough.
std::string F2(float value) {
    std::array<char, 48> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.2f", static_cast<double>(value));
    return buffer.data();
}

}  // namespace

FightWindow::FightWindow(FightWindowRefs refs, std::unique_ptr<IFightBattle> battle)
    : refs_(std::move(refs)), battle_(battle ? std::move(battle) : MakeSceneFightBattle()) {}

void FightWindow::Awake() { FightStateHub::Instance().AddListener(*this); }

void FightWindow::Start() {
    // A battle without an enemy manager gives no event; the hit points are then still read once by
    // RefreshMission.
    if (auto* hits = battle_->OnEnemyHited())
        hits->Subscribe(*this, [this](const std::string& cur, const std::string& total) { RefreshBlood(cur, total); });
    GuideSignals::Instance().OnGuideStateChanged.Subscribe(*this, [this] { RefreshHidePart(); });
}

void FightWindow::Show() {
    UIBaseWindow::Show();
    RefreshHidePart();
}

void FightWindow::HideComplete() {
    UIBaseWindow::HideComplete();
    // Stops the boss clock as well, so it cannot report a failure after the window has closed.
    StopAllRoutines();
}

void FightWindow::OnWindowShow(WindowName name) {
    if (IsCovering(name)) RefreshHidePart();
}

// RefreshHidePart looks at all the covering windows again, so closing one of two open ones keeps
// the part hidden.
void FightWindow::OnWindowHide(WindowName name) {
    if (IsCovering(name)) RefreshHidePart();
}

// Both have to stop: AddBossTime starts a countdown when its fill ends, so stopping the clock
// alone would let a new one begin later.
void FightWindow::StopBossRoutines() {
    countdown_.Stop();
    addBossTime_.Stop();
}

void FightWindow::FightBegin() {
    StopBossRoutines();
    RefreshMission();
    if (battle_->IsBossMission()) {
        const float limit = GameSession::Instance().GetBossTimeLimit();
        // Remaining and total start out equal, so for a positive limit the bar begins full at 1.
        countdown_ = StartRoutine(BossCountdown(limit, limit));
    }
    if (GameSession::Instance().missionAdvanced)
        if (engine::Animator* title = refs_.missionTitleAni.Get()) title->SetTrigger("show");
}

void FightWindow::FightSucceed() {
    StopBossRoutines();
    SetBossPartShown(false);
}

void FightWindow::FightAgain() {
    StopBossRoutines();
    addBossTime_ = StartRoutine(AddBossTime());
}

// The boss part is the time slider's parent object, so showing or hiding it takes the slider
// along.
void FightWindow::SetBossPartShown(bool shown) {
    engine::Slider* bar = refs_.timeSlider.Get();
    if (bar == nullptr) return;
    if (engine::GameObject* part = bar->gameObject().Parent()) part->SetActive(shown);
}

void FightWindow::RefreshMission() {
    const std::int32_t mission = PlayerProgress::Instance().CurMission.GetValue();
    if (engine::Text* text = refs_.missionTxt.Get())
        text->SetText(mission < 1 ? std::string() : "Mission : " + std::to_string(mission));
    const bool boss = battle_->IsBossMission();
    SetBossPartShown(boss);
    // Fills in the hit points at once, since the event reports them after a landed hit and not
    // before.
    if (boss) RefreshBlood(battle_->CurBlood(), battle_->TotalBlood());
}

void FightWindow::RefreshBlood(const std::string& curBlood, const std::string& totalBlood) {
    if (!battle_->IsBossMission()) return;
    if (engine::Text* text = refs_.bloodTxt.Get()) text->SetText(curBlood + " / " + totalBlood);
    engine::Slider* bar = refs_.bloodSlider.Get();
    if (bar == nullptr) return;
    // Equal texts mean a full bar. This also keeps "0" of "0" away from the division.
    if (curBlood == totalBlood) {
        bar->SetValue(100.0f);
        return;
    }
    // Multiplied before dividing so the percentage comes out in whole digits: "250" of "1000"
    // becomes 25000 / 1000 = 25.
    const std::string percent =
        BigNumberUtil::Divide(BigNumberUtil::Multiply(curBlood, std::string_view("100")), totalBlood, "1");
    // from_chars reads the leading digits and leaves value untouched when there are none or the
    // number does not fit an int, so the bar then shows 0.
    int value = 0;
    std::from_chars(percent.data(), percent.data() + percent.size(), value);
    bar->SetValue(static_cast<float>(value));
}

void FightWindow::RefreshHidePart() {
    engine::GameObject* part = refs_.hidePart.Get();
    if (part == nullptr) return;
    auto manager = UIManager::Instance();
    // Without a manager no window counts as covering, and the guide alone decides.
    bool covered = false;
    if (manager)
        for (WindowName w : kCoveringWindows) covered = covered || manager->IsShowWindow(w);
    part->SetActive(!covered && !GuideSignals::IsGuiding());
}

void FightWindow::ShowRemaining(float remaining, float total) {
    if (engine::Text* text = refs_.countDownTxt.Get()) text->SetText(F2(remaining));
    // The bar takes a share from 0 to 1, so 10 s of 30 s is a third; a total of 0 gives an empty
    // bar instead of a division by zero.
    if (engine::Slider* bar = refs_.timeSlider.Get()) bar->SetValue(total > 0.0f ? remaining / total : 0.0f);
}

engine::Routine FightWindow::BossCountdown(float remaining, float total) {
    // Hidden for a fresh clock, as an earlier one may have left it showing; it returns once less
    // than 5 seconds remain.
    SetShown(refs_.colorPart, false);
    ShowRemaining(remaining, total);
    while (true) {
        // Tested before the first wait, so a limit of 0 ends at once. The negated form also ends
        // the loop on NaN, which a plain <= 0 would let run on.
        if (!(remaining > 0.0f)) {
            if (battle_->HasEnemy()) battle_->FightFailed();
            co_return;
        }
        co_await engine::EndOfFrame();
        // The clock stands still until the wave is ready, and while isTimeAdded is set or the
        // guide is running. The loop keeps waiting frame by frame and resumes from the same
        // remaining time.
        if (battle_->IsSpawnEnded() && !GameSession::Instance().isTimeAdded && !GuideSignals::IsGuiding()) {
            remaining -= engine::Time::DeltaTime();
            ShowRemaining(remaining, total);
            if (remaining < 5.0f) SetShown(refs_.colorPart, true);
        }
    }
}

// Fills the time bar for half a second before the clock restarts. The value grows from 0 to 0.5 *
// 2 * 10 / 30, a third, which is where a countdown of 10 s begins when the boss limit is 30 s.
engine::Routine FightWindow::AddBossTime() {
    float t = 0.0f;
    while (true) {
        if (engine::Slider* bar = refs_.timeSlider.Get()) bar->SetValue(t * 2.0f * 10.0f / 30.0f);
        if (t >= 0.5f) {
            // The full limit is passed as the total, so the bar shows the 10 seconds as a share of
            // the whole boss time.
            countdown_ = StartRoutine(BossCountdown(10.0f, GameSession::Instance().GetBossTimeLimit()));
            co_return;
        }
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
    }
}

}  // namespace bloomhold
