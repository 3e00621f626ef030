/*
 * Moves the flowers through the run and closes the overlay after it. Two things drive it:
 * completion events of the right flower, and Update, which swaps "hit" and "idle" while
 * isEndlessRunning_ is set. The end of the run clears that flag before "end" is played, so Update
 * cannot overwrite the exit, and the completion of "end" then calls Hide.
 */
#include "meta/endless/EndlessWindow.h"

#include <string_view>

#include "UIFrameWork/scene/ExistingInstance.h"
#include "battle/drops/DropableManager.h"
#include "battle/drops/Spawners.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/time/WallClock.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold {

const char* EndlessWindow::AnimName(EndlessAnim anim) {
    switch (anim) {
        case EndlessAnim::start: return "start";
        case EndlessAnim::idle: return "idle";
        case EndlessAnim::end: return "end";
        case EndlessAnim::hit: return "hit";
    }
    // Reached only by a value outside the four enumerators.
    return "idle";
}

void EndlessWindow::Start() {
    if (engine::SkeletonAnimation* right = refs_.flowerRightAni.Get()) {
        // One flower is enough to listen to, because SetAnim puts both on the same animation; a
        // second subscription would handle every step twice.
        flowerDone_ = right->OnComplete.Subscribe(*this, [this](const engine::TrackEntry& entry) {
            if (entry.animation == AnimName(EndlessAnim::start)) SetAnim(EndlessAnim::hit);
            else if (entry.animation == AnimName(EndlessAnim::end)) Hide();
        });
    }
}

void EndlessWindow::Show() {
    UIBaseWindow::Show();
    if (engine::GameObject* overlay = refs_.endLessShow.Get()) overlay->SetActive(true);
    // Raised before the run starts, because without a drop manager OnEndlessBullet is called at
    // once and must be the last to write it.
    isEndlessRunning_ = true;
    SetAnim(EndlessAnim::start);
    DropableManager* drops = ExistingInstance<DropableManager>();
    if (drops == nullptr) {
        OnEndlessBullet();
        return;
    }
    drops->EnterEndless(ConfigTables::Get().endlessConfig.showEndlessContinueTime, refs_.leftBulletPos,
                        refs_.rightBulletPos, [self = engine::Ref<EndlessWindow>(this)] {
                            if (EndlessWindow* window = self.Get()) window->OnEndlessBullet();
                        });
}

void EndlessWindow::Update() {
    if (!isEndlessRunning_) return;
    engine::SkeletonAnimation* right = refs_.flowerRightAni.Get();
    if (right == nullptr) return;
    const std::string_view playing = right->CurrentAnimation(0);
    if (playing == AnimName(EndlessAnim::start)) return;  // the entrance plays to its end first
    // With a maximum of 30, for example, 29 beans give "hit" and 30 give "idle".
    const EndlessAnim wanted =
        BeanSpawner::Instance().Count() < DropableManager::GetMaxBullectCount() ? EndlessAnim::hit : EndlessAnim::idle;
    // Setting the same animation every frame would restart it each time and hold it at its
    // beginning.
    if (playing != AnimName(wanted)) SetAnim(wanted);
}

void EndlessWindow::SetAnim(EndlessAnim anim) {
    // "start" and "end" play once because their completion moves the window on; the other two loop
    // until they are replaced.
    const bool loop = anim == EndlessAnim::idle || anim == EndlessAnim::hit;
    for (engine::SkeletonAnimation* flower : {refs_.flowerRightAni.Get(), refs_.flowerrLeftAni.Get()})
        if (flower != nullptr) flower->SetAnimation(0, AnimName(anim), loop);
}

void EndlessWindow::OnEndlessBullet() {
    isEndlessRunning_ = false;
    if (!IsShow()) return;  // closed early: the run only ran out
    if (refs_.flowerRightAni.Get() == nullptr) {
        Hide();  // no figure to play the end: close at once
        return;
    }
    SetAnim(EndlessAnim::end);
}

void EndlessWindow::Hide() {
    // A second Hide must not stamp a later end time, which would prolong the cool-down.
    if (!IsShow()) return;
    UIBaseWindow::Hide();
    EndEndlessShow();
}

void EndlessWindow::EndEndlessShow() {
    // An early close gets here without OnEndlessBullet, so the flag is cleared here as well.
    isEndlessRunning_ = false;
    if (engine::GameObject* overlay = refs_.endLessShow.Get()) overlay->SetActive(false);
    PlayerProgress::Instance().EndlessLastEndTime.SetValue(engine::WallClock::NowLocal().ToText());
    GameSession::Instance().isEndlessActive = false;
}

}  // namespace bloomhold
