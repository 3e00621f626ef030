/*
 * Fits root screen-space canvases to the screen or to their camera, and answers scale, sorting and
 * coordinate questions by climbing to the canvas that decides them. Awake registers a canvas with
 * the EventSystem, whose CollectInput calls Refresh on the active ones; the setters that affect
 * the fit call it too. The climb goes through Nearest, which remembers its answer until the parent
 * chain or the set of canvases changes.
 */
#include "engine/ui/Canvas.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Bumped by every canvas made or freed (single-threaded, like the whole scene).
std::uint64_t canvasGeneration = 1;

// Compares bit patterns, not values: 0 and -0 differ, while a NaN matches the same NaN. Refresh
// skips its writes just when they would store identical bits.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool SameBits(Vec2 a, Vec2 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }
bool SameBits(Vec3 a, Vec3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }

}  // namespace

// A new canvas may now be the nearest one for objects below it, so remembered lookups must expire.
Canvas::Canvas() { ++canvasGeneration; }

Canvas::~Canvas() { ++canvasGeneration; }

std::uint64_t Canvas::Generation() { return canvasGeneration; }

Canvas* Canvas::Nearest(const GameObject& object, NearestCache& cache) {
    const std::uint64_t chain = object.transform().ChainVersion();
    // The order of the tests matters: a freed canvas has moved the generation on, so the
    // comparison settles the matter before IsAlive() could be called through a dangling pointer. A
    // fresh cache holds generation 0 while the counter starts at 1, so the first call does the
    // lookup. A remembered nullptr is a valid answer too.
    if (chain != cache.chainVersion || canvasGeneration != cache.generation ||
        (cache.canvas != nullptr && !cache.canvas->IsAlive())) {
        cache.canvas = object.GetComponentInParent<Canvas>();
        cache.chainVersion = chain;
        cache.generation = canvasGeneration;
    }
    return cache.canvas;
}

const Canvas* Canvas::ParentCanvas() const {
    // Starts at the parent object, because Nearest looks at the given object first and would find
    // this canvas itself.
    const GameObject* parent = gameObject().Parent();
    return parent ? Nearest(*parent, parentCache_) : nullptr;
}

void Canvas::Awake() {
    // Refresh gives up without a RectTransform, so this has to come before it.
    gameObject().AddRectTransform();
    Engine& e = scene().engine();
    // Called just to bring the input system into being; the result is not needed.
    InputSystem::Of(e);
    EventSystem::Of(e).AddCanvas(*this);
    Refresh();
}

void Canvas::OnDestroy() {
    // Asks for the service instead of using EventSystem::Of, which would create a new one when
    // none is there.
    if (auto* events = scene().engine().GetService<EventSystem>()) events->RemoveCanvas(*this);
}

void Canvas::SetRenderMode(RenderMode mode) {
    mode_ = mode;
    Refresh();
}

void Canvas::SetWorldCamera(Camera* camera) {
    camera_ = camera;
    Refresh();
}

void Canvas::SetPlaneDistance(float d) {
    planeDistance_ = d;
    Refresh();
}

int Canvas::SortingLayerValue() const { return SortingLayers::ValueOf(sortingLayer_); }

bool Canvas::IsRootCanvas() const { return ParentCanvas() == nullptr; }

const Canvas& Canvas::RootCanvas() const {
    const Canvas* c = this;
    while (const Canvas* p = c->ParentCanvas()) c = p;
    return *c;
}

const Canvas& Canvas::SortingCanvas() const {
    const Canvas* c = this;
    // Stops at the first canvas that overrides sorting, or at the root whether it overrides or
    // not.
    while (!c->overrideSorting_) {
        const Canvas* p = c->ParentCanvas();
        if (p == nullptr) break;
        c = p;
    }
    return *c;
}

void Canvas::SetScaleFactor(float factor) {
    // Refresh divides the pixel size by this factor, so zero, NaN and infinity must not get in.
    if (!std::isfinite(factor) || factor <= 0.0f) throw std::invalid_argument("canvas scale factor must be above 0");
    scaleFactor_ = factor;
    Refresh();
}

float Canvas::ScaleFactor() const {
    // The root's settings decide for the whole tree: a factor stored on a nested canvas has no say
    // here.
    const Canvas& root = RootCanvas();
    if (root.mode_ == RenderMode::WorldSpace) return 1.0f;
    if (const auto* scaler = root.GetComponent<CanvasScaler>(); scaler != nullptr && scaler->Enabled()) {
        Rect px = root.PixelRect();
        return scaler->ComputeScaleFactor(px.Size());
    }
    return root.scaleFactor_;
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    switch (root.mode_) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return root.camera_.Get();
        case RenderMode::WorldSpace: return root.camera_ ? root.camera_.Get() : Camera::Main();
    }
    return nullptr;
}

Rect Canvas::PixelRect() const {
    const Canvas& root = RootCanvas();
    // A camera canvas that has no camera falls through to the full screen, like an overlay.
    if (root.mode_ == RenderMode::ScreenSpaceCamera && root.camera_) return root.camera_->PixelRect();
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Vec3 Canvas::ScreenToWorldPoint(Vec2 screen) const {
    const Canvas& root = RootCanvas();
    Camera* cam = EventCamera();
    if (cam == nullptr) return {screen.x, screen.y, root.transform().Position().z};
    const Transform& ct = cam->transform();
    const Vec3 forward = ct.Rotation().Rotate({0, 0, 1});
    // How far the root lies in front of the camera, measured along its view axis. An unrotated
    // camera at z = -10 and a canvas at z = 90 give 100.
    const float distance = Dot(root.transform().Position() - ct.Position(), forward);
    return cam->ScreenToWorldPoint({screen.x, screen.y, distance});
}

Vec2 Canvas::WorldToScreenPoint(Vec3 world) const {
    Camera* cam = EventCamera();
    if (cam == nullptr) return world.xy();
    return cam->WorldToScreenPoint(world).xy();
}

bool Canvas::CoversScreenPoint(Vec2 screen) const {
    Camera* cam = EventCamera();
    if (cam == nullptr) return true;
    Rect px = cam->PixelRect();
    // All four edges count as inside.
    return screen.x >= px.x && screen.y >= px.y && screen.x <= px.x + px.width && screen.y <= px.y + px.height;
}

void Canvas::Refresh() {
    // Nested canvases take their scale from the root, and world-space ones are placed by hand, so
    // neither is refitted.
    if (!IsAlive() || mode_ == RenderMode::WorldSpace || !IsRootCanvas()) return;
    RectTransform* rect = gameObject().rectTransform();
    if (rect == nullptr) return;
    const float scale = ScaleFactor();
    const Rect px = PixelRect();
    Transform& t = transform();
    Camera* cam = mode_ == RenderMode::ScreenSpaceCamera ? camera_.Get() : nullptr;
    Fit want;
    // Example for an overlay: 1080 × 1920 pixels at scale 2 give a rect of 540 × 960 units,
    // centred on (540, 960); the transform's scale of 2 spreads it over all the pixels again.
    want.size = px.Size() / scale;
    if (cam == nullptr) {
        want.position = {px.x + px.width * 0.5f, px.y + px.height * 0.5f, 0.0f};
        want.scale = {scale, scale, scale};
    } else {
        const Vec2 centre = px.Center();
        want.position = cam->ScreenToWorldPoint({centre.x, centre.y, planeDistance_});
        want.angles = cam->transform().EulerAngles();
        // The canvas's height in canvas units (pixels / scale) spans the camera's view height.
        const float worldPerUnit = px.height > 0.0f ? cam->ViewSize().y * scale / px.height : 1.0f;
        // With a view 10 units high, 1920 pixels and scale 2, a canvas unit is 20 / 1920 of a
        // world unit; the rect is 960 units high, which makes 10 again.
        want.scale = {worldPerUnit, worldPerUnit, worldPerUnit};
    }
    // Writing the same values onto an untouched chain gives the same fields again: skip it.
    if (t.ChainVersion() == fit_.chainVersion && SameBits(want.size, fit_.size) &&
        SameBits(want.position, fit_.position) && SameBits(want.angles, fit_.angles) &&
        SameBits(want.scale, fit_.scale))
        return;
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(want.size);
    t.SetPosition(want.position);
    t.SetEulerAngles(want.angles);
    t.SetLocalScale(want.scale);
    // Read after the writes: if they move the stamp on, an earlier reading would not match next
    // time and the refit would repeat.
    want.chainVersion = t.ChainVersion();
    fit_ = want;
}

void Canvas::RefreshAll() {
    if (EventSystem* events = EventSystem::CurrentOrNull()) events->CollectInput();
}

}  // namespace engine
