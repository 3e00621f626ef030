#pragma once
// The screen controller of the UI scene and the banner's cover: call after the tutorial and
// tips layers exist (it finds "UIGuide" and "UITips" under the canvas).
//
//   UICanvas/BannerMask      covers the banner's strip at the bottom (drawn over the windows,
//                            takes no touches)

#include "engine/core/Ref.h"

namespace bloomhold {

struct UiRoot;
class ScreenController;

engine::Ref<ScreenController> BuildScreenAdaptation(const UiRoot& ui);

}  // namespace bloomhold
