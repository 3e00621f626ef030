#pragma once
// The root of a UI tree. Every UI element below it (objects with a RectTransform) is laid out
// in canvas units and drawn in hierarchy order, later siblings on top.
//   ScreenSpaceOverlay  covers the screen, on top of every camera; one canvas unit is one
//                       pixel / ScaleFactor(); world space equals screen pixels.
//   ScreenSpaceCamera   covers its camera's view, PlaneDistance in front of it, so the UI
//                       lives in that camera's world coordinates; without a camera it
//                       behaves as an overlay.
//   WorldSpace          placed and sized by its own transform; screen points reach it
//                       through its camera (or the main camera).
// A root screen-space canvas keeps its rect and transform fitted to the screen: on creation,
// at the start of every frame, and whenever Refresh() is called. A refit that would write the
// very values already there writes nothing, so the UI below keeps its transform stamps. Canvases nested inside
// another draw and hit-test with their root unless OverrideSorting is set, in which case they
// sort by their own layer and order.
// Creating a canvas makes sure the engine's input and event systems run.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Component {
public:
    Canvas();
    ~Canvas() override;

    // Moves on whenever a canvas is created or freed anywhere: a "nearest canvas" looked up
    // for an object stays right while this and the object's Transform::ChainVersion() stay
    // (and the canvas found is still alive).
    static std::uint64_t Generation();

    RenderMode GetRenderMode() const { return mode_; }
    void SetRenderMode(RenderMode mode);
    Camera* WorldCamera() const { return camera_.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d);

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    int SortingLayerValue() const;
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }

    bool IsRootCanvas() const;
    // The outermost canvas above (itself when it is a root).
    const Canvas& RootCanvas() const;
    // The canvas whose layer and order this canvas sorts by (itself when root or overriding).
    const Canvas& SortingCanvas() const;

    // Canvas units per pixel inverse: 2 means one canvas unit covers two pixels. The root's
    // CanvasScaler decides it when there is an enabled one; otherwise SetScaleFactor's value
    // (default 1). World-space canvases are always 1.
    float ScaleFactor() const;
    void SetScaleFactor(float factor);  // throws std::invalid_argument unless finite and > 0

    // The pixels the root canvas covers (the screen, or its camera's rectangle).
    Rect PixelRect() const;
    // The camera that turns screen points into this canvas's world points (nullptr: overlay).
    Camera* EventCamera() const;
    // The world point under a screen point on this canvas's plane.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    // The screen point over a world point of this canvas.
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // Whether the canvas can receive this screen point at all (inside its camera's rectangle).
    bool CoversScreenPoint(Vec2 screen) const;

    // Refits a root screen-space canvas to the screen; other canvases are left alone.
    void Refresh();
    // Refits every root screen-space canvas of the current engine's scene.
    static void RefreshAll();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override { Refresh(); }

private:
    friend class Graphic;
    // The nearest canvas at or above `object`, remembered in `cache` until it may be stale.
    struct NearestCache {
        Canvas* canvas = nullptr;
        std::uint64_t chainVersion = ~std::uint64_t{0};
        std::uint64_t generation = 0;
    };
    static Canvas* Nearest(const GameObject& object, NearestCache& cache);
    // The nearest canvas above this one's object, or nullptr.
    const Canvas* ParentCanvas() const;

    // What the last refit wrote, and the canvas's chain stamp right after it.
    struct Fit {
        Vec2 size{};
        Vec3 position{};
        Vec3 angles{};
        Vec3 scale{};
        std::uint64_t chainVersion = ~std::uint64_t{0};
    };

    mutable NearestCache parentCache_;
    Fit fit_;
    RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> camera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    std::string sortingLayer_ = "Default";
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
