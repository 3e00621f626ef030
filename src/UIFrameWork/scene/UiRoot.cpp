/*
 * Builds the UI tree in two stages around one inactive root. BuildUiRoot creates the camera,
 * canvas, layers and masks and collects references to them in a UiRoot, which ActivateUiRoot later
 * passes on to the two managers. Window templates have to be added between the two calls, since
 * registration happens while the window manager is created. The order in which siblings are
 * created matters throughout, because it sets what draws on top.
 */
#include "UIFrameWork/scene/UiRoot.h"

#include <string>

#include "UIFrameWork/adapt/CameraScaler.h"
#include "UIFrameWork/adapt/CanvasHandle.h"
#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/mask/UIMaskManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "foundation/util/UIConst.h"

namespace bloomhold {

namespace {

engine::GameObject& UiChild(engine::Scene& scene, engine::GameObject& parent, std::string_view name) {
    engine::GameObject& child = scene.CreateObject(std::string(name), &parent);
    child.AddRectTransform();
    StretchFull(child);
    return child;
}

}  // namespace

void StretchFull(engine::GameObject& object) {
    engine::RectTransform* rect = object.rectTransform();
    // Plain objects get their rectangle transform here, so callers need not add one first.
    if (rect == nullptr) rect = &object.AddRectTransform();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    // With the anchors on opposite corners the size delta is a difference from the parent's size,
    // so zero means an exact fit that follows the parent when it resizes.
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

UiRoot BuildUiRoot(engine::Scene& scene, const UiRootOptions& options) {
    UiRoot ui;
    ui.animatorUpdateMode = options.animatorUpdateMode;
    engine::GameObject& root = scene.CreateObject(std::string(UIConst::frameworkRootName));
    root.SetActive(false);  // fields are all in place before anything below is created
    ui.root = root;

    engine::GameObject& cameraObject = scene.CreateObject(std::string(UIConst::uiCameraName), &root);
    cameraObject.transform().SetLocalPosition(options.cameraPosition);
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(options.cameraHalfHeight);
    if (options.fitCameraToScreen) cameraObject.AddComponent<CameraScaler>();
    camera.SetDepth(options.cameraDepth);
    ui.uiCamera = camera;

    engine::GameObject& canvasObject = scene.CreateObject(std::string(UIConst::uiCanvasName), &root);
    canvasObject.AddRectTransform();
    engine::Canvas& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    canvas.SetPlaneDistance(5.0f);
    engine::CanvasScaler& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080.0f, 1920.0f});
    // A match of 0 scales by width alone. A 720 x 1600 screen gets the factor 720 / 1080, about
    // 0.67, which leaves the canvas 1080 wide and 2400 high, so layouts must tolerate a height
    // other than 1920.
    scaler.SetMatchWidthOrHeight(0.0f);
    canvasObject.AddComponent<CanvasHandle>();
    ui.canvas = canvas;

    // These four siblings are created from back to front; reordering them would change which layer
    // covers which.
    ui.windows = UiChild(scene, canvasObject, UIConst::uiNodesName);
    ui.normalLayer = UiChild(scene, canvasObject, UIConst::normalLayerName);
    engine::GameObject& popupLayer = UiChild(scene, canvasObject, UIConst::popupLayerName);
    ui.popupLayer = popupLayer;
    ui.topLayer = UiChild(scene, canvasObject, UIConst::topLayerName);

    // The mask is made while the popup layer is still empty, so it starts as the first child,
    // behind popups appended later.
    engine::GameObject& popupMask = UiChild(scene, popupLayer, UIConst::popupMaskName);
    engine::Image& dim = popupMask.AddComponent<engine::Image>();
    const engine::Color impenetrable = UIConst::maskColors[static_cast<std::size_t>(LucencyType::Impenetrable)];
    // UIMaskManager recolours the mask only while tinting is on, so otherwise the colour given
    // here is the one shown.
    dim.SetColor(impenetrable);
    popupMask.SetActive(false);
    ui.popupMask = dim;

    // Created after the layers, and on the canvas rather than inside a layer, so that it lies in
    // front of all three.
    engine::GameObject& touchMask = UiChild(scene, canvasObject, UIConst::touchMaskName);
    engine::Image& blocker = touchMask.AddComponent<engine::Image>();
    blocker.SetColor({0.0f, 0.0f, 0.0f, 0.0f});  // invisible, but it takes every touch
    blocker.SetRaycastTarget(true);
    touchMask.SetActive(false);
    ui.touchMask = touchMask;
    return ui;
}

void ActivateUiRoot(const UiRoot& ui) {
    // The root is dereferenced without a check, so the argument must come from BuildUiRoot and its
    // scene objects must still exist.
    engine::GameObject& root = *ui.root;
    // The mask manager is added first, so it is already on the root when the window manager is
    // created and starts registering windows.
    root.AddComponent<UIMaskManager>(ui.touchMask, ui.popupMask);
    UIManagerRefs refs;
    refs.uiCamera = ui.uiCamera;
    refs.uiRoot = ui.root;
    refs.windows = ui.windows;
    refs.uiNormalTr = ui.normalLayer;
    refs.uiPopupTr = ui.popupLayer;
    refs.uiTopTr = ui.topLayer;
    refs.animatorUpdateMode = ui.animatorUpdateMode;
    root.AddComponent<UIManager>(std::move(refs));
    root.SetActive(true);
}

}  // namespace bloomhold
