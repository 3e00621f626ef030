/*
 * Runs a roll whose result is drawn before anything moves; the spin only leads up to it.
 * ShowComplete calls StartRoll, where SetupReels draws the skill and fills the reels, and
 * StartReels sets them off one by one. Update scrolls them, a timed StopRolling switches to the
 * stopping state, and TryStopReels locks each reel until OnAllStopped shows the name and buttons.
 * `rollState_` is back at Null between rolls, and together with `hasResult_` and `isReroll_` it
 * decides which clicks and video rewards count.
 */
#include "meta/skillslot/SkillSlotWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "battle/skills/SkillManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/session/GameSession.h"
#include "foundation/sound/SoundController.h"
#include "foundation/stores/SkillBook.h"
#include "foundation/util/CommonUtil.h"
#include "meta/skillslot/SlotPrizeItem.h"
#include "platform/ads/AdService.h"
#include "platform/ads/PlacementIds.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"

namespace bloomhold {

namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

float Height(const SlotPrizeItem& item) { return item.transform().LocalPosition().y; }
void SetHeight(SlotPrizeItem& item, float y) { CommonUtil::SetLocalY(item.transform(), y); }

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Stores the one-time key and tells whether it was missing.
bool TakeFirstTime(const char* key) {
    engine::PreferenceStore& store = engine::Prefs::Current();
    if (store.HasKey(key)) return false;
    // Written by the question itself: asking uses up the chance, whatever the caller then does
    // with the answer.
    store.SetInt(key, 1);
    return true;
}

}  // namespace

void SkillSlotWindow::Start() {
    InitReels();
    if (engine::Button* b = refs_.btnClaim.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnClaimClick(); });
    if (engine::Button* b = refs_.btnWatchVideo.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnWatchVideoClick(); });
}

// Called from both Start and Show, so either may come first; the flag keeps the second call from
// collecting the items twice.
void SkillSlotWindow::InitReels() {
    if (isInitialized_) return;
    isInitialized_ = true;
    reels_.clear();
    for (const engine::Ref<engine::GameObject>& container : refs_.rewardGroupsTr) {
        // A missing container still gets an entry, because SetupReels pairs `reels_[r]` with
        // `rewardGroupsTr[r]` by index.
        Reel& reel = reels_.emplace_back();
        if (engine::GameObject* c = container.Get())
            for (engine::GameObject* child : c->Children())
                if (SlotPrizeItem* item = child->GetComponent<SlotPrizeItem>()) reel.items.emplace_back(item);
    }
    if (reels_.empty() || reels_.front().items.size() < 2) {
        engine::Log::Error("SkillSlotWindow: the first reel needs two items to measure their spacing; 100 is used");
        return;
    }
    // Measured once and used for every reel. Heights -100 and 0 give 100.
    itemSpacing_ = std::abs(Height(*reels_.front().items[1]) - Height(*reels_.front().items[0]));
}

// Clears the marks of the previous opening, which gives this one its own re-roll. The roll itself
// waits for ShowComplete.
void SkillSlotWindow::Show() {
    InitReels();
    UIBaseWindow::Show();
    isReroll_ = false;
    hasResult_ = false;
    SetShown(refs_.rollEndPart, false);
    SetShown(refs_.namePart, false);
}

void SkillSlotWindow::ShowComplete() {
    UIBaseWindow::ShowComplete();
    StartRoll();
}

// May come in the middle of a roll, so motion, state and sound are all ended here. If the state
// did not return to Null, StartRoll would refuse the next opening.
void SkillSlotWindow::Hide() {
    UIBaseWindow::Hide();
    StopReelMotion();
    ResetReels();
    if (auto sounds = SoundController::Instance(); sounds && loopSound_) sounds->StopAudioSource(loopSound_);
    loopSound_ = {};
}

void SkillSlotWindow::Update() {
    if (rollState_ == RollState::Rolling || rollState_ == RollState::Stoping) TickReels(engine::Time::DeltaTime());
}

// Leaves the items and `targetIndex` alone, so TargetItem still answers after the stop. It cancels
// no routine or tween; StopReelMotion does that and has to run first, or a live tween would write
// the speed again.
void SkillSlotWindow::ResetReels() {
    rollState_ = RollState::Null;
    for (Reel& reel : reels_) {
        reel.started = false;
        reel.stopped = false;
        reel.speed = 0.0f;
    }
}

void SkillSlotWindow::StopReelMotion() {
    // An earlier roll's starter, speed routines, tweens and stop call never reach this one.
    starter_.Stop();
    CancelInvoke(stopCall_);
    for (Reel& reel : reels_) {
        reel.speedRoutine.Stop();
        reel.speedTween.Kill();
    }
}

void SkillSlotWindow::StartRoll() {
    if (rollState_ != RollState::Null) return;
    StopReelMotion();
    SetShown(refs_.rollEndPart, false);
    ResetReels();
    if (!SetupReels()) {
        engine::Log::Warning("SkillSlotWindow: no skill is left to learn; the machine closes");
        Hide();
        return;
    }
    if (engine::SkeletonAnimation* ani = refs_.rotateAni.Get()) ani->SetAnimation(0, "animation", false);
    rollState_ = RollState::Rolling;
    starter_ = StartRoutine(StartReels());
    // Counted from the first reel's start. With the default settings, 5 s is just when that reel
    // is back at its lowest speed (1 + 3 + 1).
    stopCall_ = Invoke("StopRolling", [this] { StopRolling(); }, settings_.rollTime);
    if (auto sounds = SoundController::Instance()) loopSound_ = sounds->PlaySound(SoundType::Slotduration, true);
}

// Draws the result and lays out every reel for it. It returns false before drawing or using up a
// one-time key when there is no skill or no reel.
bool SkillSlotWindow::SetupReels() {
    const std::vector<std::int32_t> candidates = SkillBook::Instance().GetUnlearnedSkills();
    const int n = static_cast<int>(candidates.size());
    if (n == 0 || reels_.empty()) return false;
    engine::Random& random = engine::Random::Global();
    int b = random.Range(0, n);
    // Steps on by 1 to n - 1 places, which can never come back to the same index: with n = 4 and b
    // = 2 the outcome is 3, 0 or 1.
    if (isReroll_ && n > 1 && candidates[static_cast<std::size_t>(b)] == resultSkillId_) b = (b + random.Range(1, n)) % n;
    resultSkillId_ = candidates[static_cast<std::size_t>(b)];
    // The fixed first and second learns, each only while that skill is still to learn.
    if (TakeFirstTime(kFirstLearnKey)) {
        // The key is used up even when skill 2 is no longer a candidate; the random draw then
        // stands.
        if (Contains(candidates, 2)) resultSkillId_ = 2;
    } else if (TakeFirstTime(kSecondLearnKey)) {
        if (Contains(candidates, 1)) resultSkillId_ = 1;
    }
    hasResult_ = true;

    // Enough items that the whole stop window lies inside the band the items cycle through.
    std::size_t count = static_cast<std::size_t>(n);
    // With the defaults 0 + 20 + 200 = 220. One skill at spacing 100 grows from 1 to 3 items, and
    // two skills grow to 4; a lone item would only cycle between -200 and -100 and never reach the
    // line. Adding n at a time repeats each skill equally often, and the spacing test below keeps
    // a zero spacing from looping forever.
    const float needed = settings_.endPosY + settings_.errorY - settings_.resetPosY;
    while (itemSpacing_ > 0.0f && static_cast<float>(count) * itemSpacing_ <= needed) count += static_cast<std::size_t>(n);

    for (std::size_t r = 0; r < reels_.size(); ++r) {
        Reel& reel = reels_[r];
        engine::GameObject* container = refs_.rewardGroupsTr[r].Get();
        if (container == nullptr) continue;
        ResizeReel(reel, count, *container);
        std::vector<std::int32_t> order = candidates;
        CommonUtil::Shuffle(order);
        for (std::size_t k = 0; k < reel.items.size(); ++k) {
            SlotPrizeItem* item = reel.items[k].Get();
            if (item == nullptr) continue;
            const std::int32_t id = order[k % order.size()];
            item->Init(id);
            // The last item starts one spacing above height 0 and the rest hang below it: three
            // items give -100, 0 and 100. With five, the lowest two start at -300 and -200 and
            // wrap to the top on the reel's first tick.
            SetHeight(*item, itemSpacing_ * (static_cast<float>(k) + 2.0f - static_cast<float>(reel.items.size())));
            // Only the first run through `order` is searched, so a repeated skill has one fixed
            // target copy.
            if (k < order.size() && id == resultSkillId_) reel.targetIndex = k;
        }
    }
    return true;
}

// Dead references go first, since they would count towards the size. New items join at the end
// without a useful height, which SetupReels sets next. Without `makePrizeItem` the reel may stay
// shorter than `count`, so the caller works with the real size.
void SkillSlotWindow::ResizeReel(Reel& reel, std::size_t count, engine::GameObject& container) {
    std::erase_if(reel.items, [](const engine::Ref<SlotPrizeItem>& item) { return !item; });
    while (reel.items.size() > count) {
        if (SlotPrizeItem* front = reel.items.front().Get()) front->Destroy();
        reel.items.erase(reel.items.begin());
    }
    while (reel.items.size() < count && refs_.makePrizeItem) reel.items.emplace_back(&refs_.makePrizeItem(container));
}

engine::Routine SkillSlotWindow::StartReels() {
    for (std::size_t r = 0; r < reels_.size(); ++r) {
        reels_[r].started = true;
        reels_[r].speed = settings_.minSpeed;
        reels_[r].speedRoutine = StartRoutine(ReelSpeed(r));
        // The pauses grow: with 0.3 the reels start at 0, 0.3 and 0.9 seconds.
        if (r + 1 < reels_.size()) co_await engine::WaitSeconds(settings_.delatTime * static_cast<float>(r + 1));
    }
}

// Speeds up from 300 to 1000 in 1 s, holds until 4 s and slows to 300 by 5 s, counted from this
// reel's own start. The reel then keeps rolling at the lowest speed until TryStopReels locks it.
engine::Routine SkillSlotWindow::ReelSpeed(std::size_t reel) {
    auto setSpeed = [this, reel](float v) { reels_[reel].speed = v; };
    reels_[reel].speedTween = engine::Tweens::Value(settings_.minSpeed, settings_.maxSpeed, settings_.speedUpTime, setSpeed)
                                  .SetEase(engine::Ease::InSine)
                                  .SetLink(*this);
    co_await engine::WaitSeconds(settings_.speedUpTime + settings_.maxSpeedTime);
    reels_[reel].speedTween = engine::Tweens::Value(settings_.maxSpeed, settings_.minSpeed, settings_.speedCutTime, setSpeed)
                                  .SetEase(engine::Ease::OutSine)
                                  .SetLink(*this);
}

// Halts nothing by itself: the reels roll on until their targets come round.
void SkillSlotWindow::StopRolling() {
    if (rollState_ == RollState::Rolling) rollState_ = RollState::Stoping;
}

// Moves first and tests afterwards, so the stop is judged on this frame's heights.
void SkillSlotWindow::TickReels(float dt) {
    ScrollReels(dt);
    if (rollState_ == RollState::Stoping) TryStopReels();
}

void SkillSlotWindow::ScrollReels(float dt) {
    for (Reel& reel : reels_) {
        if (!reel.started || reel.stopped) continue;
        const std::size_t n = reel.items.size();
        // Walks in list order: from the second item on, the one before has already moved this
        // tick, so several items wrapping together stack up in turn.
        for (std::size_t j = 0; j < n; ++j) {
            SlotPrizeItem* item = reel.items[j].Get();
            if (item == nullptr) continue;
            const float y = Height(*item) - reel.speed * dt;
            if (y <= settings_.resetPosY) {
                // Wraps to the top: one spacing above the item before it (the first above the last).
                const SlotPrizeItem* before = reel.items[j == 0 ? n - 1 : j - 1].Get();
                SetHeight(*item, (before != nullptr ? Height(*before) : y) + itemSpacing_);
            } else {
                SetHeight(*item, y);
            }
        }
    }
}

void SkillSlotWindow::TryStopReels() {
    // Strictly in order: a later reel waits for every earlier one.
    for (Reel& reel : reels_) {
        if (reel.stopped) continue;
        SlotPrizeItem* target = reel.targetIndex < reel.items.size() ? reel.items[reel.targetIndex].Get() : nullptr;
        if (target == nullptr) {
            // A reel without a target counts as stopped; otherwise the roll could never end.
            reel.stopped = true;
            continue;
        }
        // The window is 20 either way, limits excluded. At 300 units a second a frame of 1/60 s
        // moves 5 units, so the target is caught; after a very long frame that jumps the window,
        // it is caught on a later round.
        if (std::abs(Height(*target) - settings_.endPosY) >= settings_.errorY) return;
        SetHeight(*target, settings_.endPosY);
        // ScrollReels now skips this reel. The loop goes straight on to the next one, so several
        // reels can stop in the same frame.
        reel.stopped = true;
    }
    OnAllStopped();
}

void SkillSlotWindow::OnAllStopped() {
    auto sounds = SoundController::Instance();
    if (sounds && loopSound_) sounds->StopAudioSource(loopSound_);
    loopSound_ = {};
    if (sounds) sounds->PlaySound(SoundType::Slotget);
    // A later reel may lock while its slowdown still runs (the third one's lasts until 5.9 s), so
    // the tweens are killed before the speeds are cleared.
    StopReelMotion();
    ResetReels();
    SetShown(refs_.rollEndPart, true);
    const SkillInfo* info = SkillBook::Instance().skillInfos.Find(resultSkillId_);
    SetLabel(refs_.skillNameTxt, info != nullptr ? info->name : std::string());
    SetShown(refs_.namePart, true);
    SetShown(refs_.rollAgainPart, !isReroll_);
    // Has to follow the line above, which would show the part again.
    if (TakeFirstTime(kLearnedKey)) SetShown(refs_.rollAgainPart, false);  // the first result ever: no re-roll
}

void SkillSlotWindow::OnClaimClick() {
    if (auto sounds = SoundController::Instance()) sounds->PlaySound(SoundType::Btnpress);
    if (rollState_ != RollState::Null || !hasResult_) return;
    // Cleared before the unlock, so a second click while the window closes does nothing.
    hasResult_ = false;
    if (SkillBook::Instance().SkillLevel.ContainsKey(resultSkillId_)) {
        engine::Log::Error("SkillSlotWindow: skill " + std::to_string(resultSkillId_) + " is already learned; not learned again");
    } else if (auto skills = SkillManager::Instance()) {
        skills->UnlockSkill(resultSkillId_);
    }
    ResetReels();
    // Raised after the unlock, so that whoever answers can already see the new skill.
    GameSession::Instance().OnRedPointChanged.Raise();
    Hide();
}

void SkillSlotWindow::OnWatchVideoClick() {
    if (auto sounds = SoundController::Instance()) sounds->PlaySound(SoundType::Btnpress);
    // The video may finish after the window is gone, so the callback holds a reference and checks
    // it instead of keeping `this`. Whether the reward still counts is decided only then, in
    // OnVideoRewarded.
    AdService::ShowRewardedVideo(
        [self = engine::Ref<SkillSlotWindow>(this)] {
            if (SkillSlotWindow* window = self.Get()) window->OnVideoRewarded();
        },
        PlacementIds::SkillReroll);
}

void SkillSlotWindow::OnVideoRewarded() {
    // One re-roll per opening, only over a shown result.
    if (!IsShow() || rollState_ != RollState::Null || !hasResult_ || isReroll_) {
        engine::Log::Info("SkillSlotWindow: a re-roll video finished with no result on offer; ignored");
        return;
    }
    Analytics::LogEvent(AnalyticsEvents::VideoRewardSkill);
    // Set before StartRoll: SetupReels reads it to avoid the shown skill, and OnAllStopped to hide
    // the re-roll button.
    isReroll_ = true;
    // StartRoll hides the end buttons but not the name, so that is done here.
    SetShown(refs_.namePart, false);
    StartRoll();
}

// Destroyed items are left out, so a position in this list can differ from `targetIndex`. An index
// past the last reel throws.
std::vector<SlotPrizeItem*> SkillSlotWindow::ReelItems(std::size_t reel) const {
    std::vector<SlotPrizeItem*> out;
    for (const engine::Ref<SlotPrizeItem>& item : reels_.at(reel).items)
        if (SlotPrizeItem* i = item.Get()) out.push_back(i);
    return out;
}

// Null when the item is gone or the reel is empty. Before the first roll it gives the reel's first
// item, as `targetIndex` starts at 0.
SlotPrizeItem* SkillSlotWindow::TargetItem(std::size_t reel) const {
    const Reel& r = reels_.at(reel);
    return r.targetIndex < r.items.size() ? r.items[r.targetIndex].Get() : nullptr;
}

}  // namespace bloomhold
