#pragma once
// The tips layer of the UI scene and the toast window's template.
//
//   UIQuestBanner            right under the popups, so a popup covers the banner, never the
//                            other way round
//     QuestTips              the quest-complete banner (inactive until a quest completes):
//                            Des, Coin/Text, Diamond/Text, Star/Text, Pet/Icon, BtnQuestClaim
//   UITips                   UITipsManager; above the popups
//     AdTips                 the "video not ready" tip (inactive)
//   template "UI\Tips"       a floating tip (Tips) with its Text
//   SlideToastWindow         Toast/Text: the toast's line

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace bloomhold {

struct UiRoot;
class UITipsManager;

// Builds the layer under the UI canvas and registers the floating tip's template.
engine::Ref<UITipsManager> BuildTipsLayer(const UiRoot& ui);
void BuildSlideToastWindow(engine::GameObject& root);

}  // namespace bloomhold
