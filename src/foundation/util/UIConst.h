#pragma once
// Names of the UI root nodes that the window manager and the mask manager look up, and the
// popup-mask colours by mask kind (index 0 Lucency, 1 Translucence, 2 Impenetrable; the
// fourth kind, Penetrate, has no colour: its mask is only switched on or off).

#include <array>
#include <string_view>

#include "engine/render/Color.h"

namespace bloomhold {

struct UIConst {
    static constexpr std::string_view uiCameraName = "UICamera";
    static constexpr std::string_view bgCanvasName = "BGCanvas";
    static constexpr std::string_view uiCanvasName = "UICanvas";
    static constexpr std::string_view uiNodesName = "UINodes";
    static constexpr std::string_view normalLayerName = "UINormal";
    static constexpr std::string_view popupLayerName = "UIPopup";
    static constexpr std::string_view topLayerName = "UITop";
    static constexpr std::string_view popupMaskName = "UIPopupMask";
    static constexpr std::string_view touchMaskName = "UITouchMask";
    static constexpr std::string_view frameworkRootName = "UIFramework";
    static constexpr std::string_view guideWindowName = "GuideWindow";

    static constexpr std::array<engine::Color, 3> maskColors = {{
        {1.f, 1.f, 1.f, 0.f},                                      // Lucency: fully transparent
        {220.f / 255.f, 220.f / 255.f, 220.f / 255.f, 50.f / 255.f},  // Translucence
        {0.f, 0.f, 0.f, 150.f / 255.f},                            // Impenetrable
    }};
};

}  // namespace bloomhold
