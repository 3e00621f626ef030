/*
 * Turns points between screen pixels, fractions of a camera's rectangle and world units for an
 * orthographic view. Viewport space is the meeting point: the screen-to-world conversions just
 * chain two smaller steps through it. Pixel sizes are worked out from Screen on each call, so a
 * resized screen needs no notice here.
 */
#include "engine/ui/Camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

void RequirePositive(float v, const char* what) {
    // The finite test also stops NaN, which would slip past `v <= 0`.
    if (!std::isfinite(v) || v <= 0.0f) throw std::invalid_argument(std::string(what) + " must be a finite number above 0");
}

}  // namespace

Camera* Camera::Main() {
    Engine* e = Engine::CurrentOrNull();
    if (e == nullptr) return nullptr;
    return e->scene().FindComponentIf<Camera>(
        [](const Camera& c) { return c.IsActiveAndEnabled() && c.gameObject().CompareTag("MainCamera"); });
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    Engine* e = Engine::CurrentOrNull();
    if (e == nullptr) return out;
    for (Camera* c : e->scene().FindComponents<Camera>())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    // A stable sort, so cameras of equal depth keep the order in which FindComponents listed them.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return out;
}

void Camera::SetOrthographicSize(float halfHeight) {
    RequirePositive(halfHeight, "orthographic size");
    orthographicSize_ = halfHeight;
}

void Camera::SetAspect(float aspect) {
    RequirePositive(aspect, "camera aspect");
    aspect_ = aspect;
}

float Camera::Aspect() const {
    // An explicit aspect wins. Otherwise a full-screen camera on 1080 × 1920 pixels gives 0.5625,
    // and a rectangle without height gives 1 instead of dividing by zero.
    if (aspect_) return *aspect_;
    Rect px = PixelRect();
    return px.height > 0.0f ? px.width / px.height : 1.0f;
}

Rect Camera::PixelRect() const {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

Vec2 Camera::ViewSize() const { return {2.0f * orthographicSize_ * Aspect(), 2.0f * orthographicSize_}; }

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    Rect px = PixelRect();
    // An empty rectangle divides by 1, which keeps the result finite.
    const float w = px.width > 0.0f ? px.width : 1.0f;
    const float h = px.height > 0.0f ? px.height : 1.0f;
    return {(screen.x - px.x) / w, (screen.y - px.y) / h, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    Rect px = PixelRect();
    return {px.x + viewport.x * px.width, px.y + viewport.y * px.height, viewport.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Transform& t = transform();
    const Quat rot = t.Rotation();
    const Vec2 view = ViewSize();
    // The viewport's middle (0.5, 0.5) lands on the camera's own axis; with a view 10 units high,
    // y = 1 becomes +5. The view is orthographic, so z only moves the point forward.
    const Vec3 local{(viewport.x - 0.5f) * view.x, (viewport.y - 0.5f) * view.y, viewport.z};
    return t.Position() + rot.Rotate(local);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Transform& t = transform();
    // Takes off the position first and the rotation second, the reverse of ViewportToWorldPoint.
    // Neither uses the transform's scale, so the two undo each other.
    const Vec3 local = t.Rotation().Inverse().Rotate(world - t.Position());
    const Vec2 view = ViewSize();
    return {local.x / view.x + 0.5f, local.y / view.y + 0.5f, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

}  // namespace engine
