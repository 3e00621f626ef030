#pragma once
// The hero's emotion bubbles, built in code:
//
//   EmotionManager           EmotionManager
//     Emotion                the anchor that follows the hero's mouth; animator "play"
//       Strive, Happy, Strong, Like   one bubble each (inactive)

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace bloomhold {

class EmotionManager;

struct EmotionSceneLengths {
    static constexpr float kEmotionClip = 1.5f;
};

engine::Ref<EmotionManager> BuildEmotions(engine::GameObject& parent);

}  // namespace bloomhold
