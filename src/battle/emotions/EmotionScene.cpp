/*
 * Builds the object tree that shows the hero's emotion bubbles and hands it to an EmotionManager.
 * BuildEmotions creates the manager object, hangs one anchor under it and gives that anchor the
 * animator; Bubble then adds the hidden pictures below the anchor. As children of the anchor, the
 * bubbles move with it. The manager component is added last, because it takes over the finished
 * set of references.
 */
#include "battle/emotions/EmotionScene.h"

#include <memory>
#include <string>

#include "battle/emotions/EmotionManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace bloomhold {

namespace {

constexpr int kBubbleOrder = 350;

// The name also picks the sprite, so "Strive" gets "emotion_Strive". The bubble starts inactive
// and shows nothing until it is activated.
engine::GameObject& Bubble(engine::GameObject& anchor, std::string name) {
    engine::GameObject& bubble = anchor.scene().CreateObject(name, &anchor);
    bubble.transform().SetLocalPosition({0.6f, 0.6f, 0.0f});
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "emotion_" + name;
    sprite->size = {120.0f, 120.0f};
    auto& renderer = bubble.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingOrder(kBubbleOrder);
    bubble.SetActive(false);
    return bubble;
}

// The trigger works from any state, not just Idle, and the end of the clip leads back to Idle
// without another call.
std::shared_ptr<const engine::AnimatorController> BubbleController() {
    return engine::AnimatorControllerBuilder("EmotionBubble")
        .Clip("EmotionPlay", EmotionSceneLengths::kEmotionClip)
        .Trigger("play")
        .State("Idle")
        .State("Play", "EmotionPlay")
        .OnTrigger(engine::kAnyState, "Play", "play")
        .AfterClip("Play", "Idle")
        .Build();
}

}  // namespace

engine::Ref<EmotionManager> BuildEmotions(engine::GameObject& parent) {
    engine::GameObject& object = parent.scene().CreateObject("EmotionManager", &parent);
    engine::GameObject& anchor = object.scene().CreateObject("Emotion", &object);
    EmotionManagerRefs refs;
    refs.emotionTr = &anchor;
    refs.emetionAni = &anchor.AddComponent<engine::Animator>(BubbleController());
    refs.emotionClip = EmotionSceneLengths::kEmotionClip;
    refs.striveEmotion = &Bubble(anchor, "Strive");
    refs.happyEmotion = &Bubble(anchor, "Happy");
    refs.strongEmotion = &Bubble(anchor, "Strong");
    refs.likeEmotion = &Bubble(anchor, "Like");
    return &object.AddComponent<EmotionManager>(std::move(refs));
}

}  // namespace bloomhold
