/*
 * Chooses whether the canvas scales by width or by height, from the screen's aspect against the
 * design's.
 */
#include "UIFrameWork/adapt/CanvasHandle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/log/Dbg.h"

namespace bloomhold {

void CanvasHandle::Refresh() {
    standard_aspect = standard_width / standard_height;
    const int height = engine::Screen::Height();
    // A screen without height counts as the design's aspect, which avoids dividing by zero and
    // selects width.
    device_aspect = height > 0 ? static_cast<float>(engine::Screen::Width()) / static_cast<float>(height) : standard_aspect;
    Dbg::Log("standard_aspect == " + std::to_string(standard_aspect));
    Dbg::Log("device_aspect == " + std::to_string(device_aspect));
    // The design's aspect is 0.5625, so a 3:4 screen with 0.75 matches height.
    if (auto* scaler = gameObject().GetComponent<engine::CanvasScaler>())
        scaler->SetMatchWidthOrHeight(standard_aspect < device_aspect ? 1.0f : 0.0f);
}

}  // namespace bloomhold
