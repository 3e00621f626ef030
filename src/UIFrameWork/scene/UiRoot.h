#pragma once
// The UI half of the scene's frame, built in code:
//
//   UIFramework                 UIManager, UIMaskManager (added by ActivateUiRoot)
//     UICamera                  orthographic UI camera, drawn after the field's camera
//     UICanvas                  screen-space canvas on UICamera, reference 1080 x 1920
//       UINodes                 the windows root: window templates go here, inactive
//       UINormal, UIPopup, UITop   the three layers, full screen, later ones on top
//         UIPopup/UIPopupMask   the dim image, a child of the popup layer (inactive)
//       UITouchMask             full-screen ray-cast target above every window (inactive)
//
// BuildUiRoot makes the tree under an inactive root; put the window templates under
// `windows`, then ActivateUiRoot adds the managers (which register the windows when created)
// and switches the whole tree on.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/TimeMode.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Image;
class Scene;
}  // namespace engine

namespace bloomhold {

class UIManager;
class UIMaskManager;

struct UiRootOptions {
    // Half the UI camera's view height in world units; 9.6 shows the 1080 x 1920 reference
    // layout as 10.8 x 19.2 world units, the field camera's size on a reference phone.
    float cameraHalfHeight = 9.6f;
    // Refits that half height to the screen as the field camera does (CameraScaler), so UI
    // points stay over the field points under them on any screen size.
    bool fitCameraToScreen = true;
    engine::Vec3 cameraPosition{0.0f, 0.0f, -10.0f};
    float cameraDepth = 10.0f;  // drawn after the field (higher depth on top)
    engine::TimeMode animatorUpdateMode = engine::TimeMode::Unscaled;
};

struct UiRoot {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GameObject> windows;
    engine::Ref<engine::GameObject> normalLayer;
    engine::Ref<engine::GameObject> popupLayer;
    engine::Ref<engine::GameObject> topLayer;
    engine::Ref<engine::Image> popupMask;
    engine::Ref<engine::GameObject> touchMask;
    engine::TimeMode animatorUpdateMode = engine::TimeMode::Unscaled;
};

// Builds the frame under a new inactive root "UIFramework" of `scene`.
UiRoot BuildUiRoot(engine::Scene& scene, const UiRootOptions& options = {});

// Adds the mask manager and the window manager to the root (the window manager registers
// every window under `windows` as it is created) and activates the tree.
void ActivateUiRoot(const UiRoot& ui);

// Stretches a UI object over its parent's whole rectangle.
void StretchFull(engine::GameObject& object);

}  // namespace bloomhold
