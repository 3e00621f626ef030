/*
 * Plays the hero's emotion bubbles one after another and keeps their anchor at the mouth. The Show
 * calls put a type in the queue, and a coroutine shows its bubble, waits, hides it and asks for
 * the next. The isPlaying_ flag keeps two bubbles from overlapping, so every way out of a bubble
 * has to clear it.
 */
#include "battle/emotions/EmotionManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/util/DateRandomUtil.h"

namespace bloomhold {

void EmotionManager::Update() {
    engine::GameObject* anchor = refs_.emotionTr.Get();
    if (anchor == nullptr) return;
    if (const IHeroMouth* mouth = refs_.heroMouth.Get()) anchor->transform().SetPosition(mouth->MouthBonePos());
}

void EmotionManager::Enqueue(EmotionType type) {
    // The bubble on show has already left the queue, so up to five can be pending: one showing and
    // four waiting.
    if (emotionQueue_.size() < kMaxQueued) emotionQueue_.push_back(type);
    PlayNextEmotion();
}

void EmotionManager::PlayNextEmotion() {
    if (isPlaying_ || emotionQueue_.empty()) return;
    const EmotionType next = emotionQueue_.front();
    emotionQueue_.pop_front();
    StartRoutine(ShowEmotionRoutine(next));
}

engine::Ref<engine::GameObject> EmotionManager::Bubble(EmotionType type) const {
    switch (type) {
        case EmotionType::Strive: return refs_.striveEmotion;
        case EmotionType::Happy: return refs_.happyEmotion;
        case EmotionType::Strong: return refs_.strongEmotion;
        case EmotionType::Like: return refs_.likeEmotion;
    }
    return {};
}

engine::Routine EmotionManager::ShowEmotionRoutine(EmotionType type) {
    isPlaying_ = true;
    playing_ = type;
    engine::Ref<engine::GameObject> bubble = Bubble(type);
    if (engine::GameObject* b = bubble.Get()) b->SetActive(true);
    if (engine::Animator* animator = refs_.emetionAni.Get()) animator->SetTrigger("play");
    co_await engine::WaitSeconds(refs_.emotionClip);
    // The flag must be cleared before PlayNextEmotion, which returns at once while it is set. The
    // bubble is also hidden first, since the next one may be the same object.
    isPlaying_ = false;
    if (engine::GameObject* b = bubble.Get()) b->SetActive(false);
    PlayNextEmotion();
}

void EmotionManager::OnDisable() {
    // The bubble routine ends with the object; without this no bubble would ever play again.
    if (!isPlaying_) return;
    isPlaying_ = false;
    // playing_ tells which bubble to put away. Waiting entries stay queued and resume with the
    // next Enqueue.
    if (engine::GameObject* b = Bubble(playing_).Get()) b->SetActive(false);
}

std::int32_t EmotionManager::DrawThreshold() { return DateRandomUtil::RandomRange(4, 6); }

void EmotionManager::PassMission() {
    // Zero means that no threshold has been drawn yet.
    if (happyThreshold_ == 0) happyThreshold_ = DrawThreshold();
    // Missions divisible by 10 are not counted but do not reset the run. With a threshold of 4,
    // clearing 8, 9, 10, 11 and 12 shows Happy at 12.
    if (PlayerProgress::Instance().CurMission.GetValue() % 10 != 0) ++passCount_;
    if (passCount_ >= happyThreshold_) {
        ShowHappy();
        happyThreshold_ = DrawThreshold();
        passCount_ = 0;
    }
}

}  // namespace bloomhold
