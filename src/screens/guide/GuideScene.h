#pragma once
// The tutorial's part of the UI scene, built in code under the UI canvas right above the popup
// layer (below the top layer, so the reward popup's claim stays pressable during a guide):
//
//   UIGuide                      GuideManager (stays active: its routines run here)
//     GuideMask                  full-screen dim, no ray-cast target (inactive)
//     Talks/<panel>              the six speech panels by their field names (inactive); a
//                                panel's object is its press area: full-screen for the four
//                                with a dim, the box only for leftNoMaskTalk/rightNoMaskTalk;
//                                children Box/Icon, Box/Name, Box/Content (the typed text)
//     Overlays/<overlay>         the 25 highlight overlays by their field names (inactive):
//                                a full-screen hit area with a child "Target" whose rectangle
//                                is the only spot a press passes through
//     Overlays/placePet          the drag overlay, child "Target" (the drag area)
//
// Every object of the tutorial carries the tag "GuideMask", so a pass-through never lands on
// the tutorial itself. An overlay whose screen has the real button places its Target over that
// button each time it shows; where the screen (or the button) does not exist yet the overlay
// is a stand-in: its Target keeps its authored spot and a press there completes the step
// without reaching anything. clickToSpawnBean's Target is a patch of the fight field: the
// press goes down to the field's touch surface (a bean drops there).

#include <array>
#include <optional>
#include <string_view>

#include "UIFrameWork/window/WindowName.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "screens/guide/GuideWindow.h"

namespace bloomhold {

struct UiRoot;
class GuideManager;

// Where an overlay's target sits: its authored spot (anchor on the screen, offset, size in
// canvas units) and, when the real button exists, the window and the button's path in it.
struct GuideOverlaySpec {
    std::string_view name;
    IgnoreType ignoreType;
    engine::Vec2 anchor;
    engine::Vec2 position;
    engine::Vec2 size;
    std::optional<WindowName> window;  // none: the target is the fight field itself
    std::string_view buttonPath;
};

// The 25 overlays' specs, in field order.
const std::array<GuideOverlaySpec, 25>& GuideOverlaySpecs();

// Builds the tree above under `ui.canvas`; call before ActivateUiRoot.
engine::Ref<GuideManager> BuildGuideScene(const UiRoot& ui);

}  // namespace bloomhold
