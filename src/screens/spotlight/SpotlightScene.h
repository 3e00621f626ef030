#pragma once
// The spotlight layer of the UI scene, above every window and the tutorial:
//
//   UISpotlight              UIGuideManager
//     GuideWindow            UIGuideWindow on a full-screen hit area (inactive until shown)
//       Mask                 UIGuideMask: the dark screen with the clear circle
//       Hand, RemindTxt, BtnSkip

#include "engine/core/Ref.h"

namespace bloomhold {

struct UiRoot;
class UIGuideManager;

engine::Ref<UIGuideManager> BuildSpotlightLayer(const UiRoot& ui);

}  // namespace bloomhold
