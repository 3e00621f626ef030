#pragma once
// EmotionManager: short emotion bubbles at the hero's mouth, one at a time from a queue of at
// most four (a fifth waiting one is dropped). Each bubble shows for the length of the bubble clip
// in game time. Strive comes after a won boss mission (the controller), Strong after a hero
// upgrade (the gun), Like when a box or pet cage arrives (the drop manager), and Happy after a
// run of 4 to 6 cleared non-boss missions (PassMission, called by the controller at every
// clear). They reach it through IEmotions seams the battle's builder installs.
// Every frame the bubble's anchor follows the hero's mouth (the heroMouth seam, the gun, installed
// by the battle's builder; empty, the anchor stays where it is).
// If the manager's object is switched off while a bubble shows, the bubble is put away so later
// ones still play. The single instance of its type; its scene parts are given at construction.

#include <cstddef>
#include <cstdint>
#include <deque>

#include "battle/emotions/IEmotions.h"
#include "battle/hero/IHeroMouth.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "foundation/core/Seam.h"
#include "foundation/core/SingletonComponent.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace bloomhold {

enum class EmotionType { Strive = 0, Happy = 1, Strong = 2, Like = 3 };

struct EmotionManagerRefs {
    engine::Ref<engine::GameObject> emotionTr;  // the bubble's anchor
    engine::Ref<engine::Animator> emetionAni;   // trigger "play"
    float emotionClip = 1.5f;                   // seconds a bubble shows
    engine::Ref<engine::GameObject> striveEmotion;
    engine::Ref<engine::GameObject> happyEmotion;
    engine::Ref<engine::GameObject> strongEmotion;
    engine::Ref<engine::GameObject> likeEmotion;
    Seam<IHeroMouth> heroMouth;  // where the anchor goes: the gun
};

class EmotionManager : public SingletonComponent<EmotionManager>, public IEmotions {
public:
    static constexpr std::size_t kMaxQueued = 4;

    EmotionManager() = default;
    explicit EmotionManager(EmotionManagerRefs refs) : refs_(std::move(refs)) {}

    void ShowStrive() override { Enqueue(EmotionType::Strive); }
    void ShowHappy() { Enqueue(EmotionType::Happy); }
    void ShowStrong() override { Enqueue(EmotionType::Strong); }
    void ShowLike() override { Enqueue(EmotionType::Like); }
    // A mission was cleared (the stored mission is still the one cleared).
    void PassMission() override;

    const std::deque<EmotionType>& Queue() const { return emotionQueue_; }
    bool IsPlaying() const { return isPlaying_; }
    std::int32_t HappyThreshold() const { return happyThreshold_; }
    std::int32_t PassCount() const { return passCount_; }
    void SetHappyThreshold(std::int32_t threshold) { happyThreshold_ = threshold; }
    const EmotionManagerRefs& Refs() const { return refs_; }
    // The builder installs the seams to parts built beside the emotions.
    EmotionManagerRefs& Refs() { return refs_; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Enqueue(EmotionType type);
    void PlayNextEmotion();
    engine::Ref<engine::GameObject> Bubble(EmotionType type) const;
    engine::Routine ShowEmotionRoutine(EmotionType type);
    static std::int32_t DrawThreshold();

    EmotionManagerRefs refs_;
    std::deque<EmotionType> emotionQueue_;
    bool isPlaying_ = false;
    EmotionType playing_ = EmotionType::Strive;
    std::int32_t happyThreshold_ = 0;
    std::int32_t passCount_ = 0;
};

}  // namespace bloomhold
