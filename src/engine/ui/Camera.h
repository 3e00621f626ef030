#pragma once
// An orthographic camera: it looks along its object's forward axis (+z unrotated) and sees
// OrthographicSize() world units above and below its centre, Aspect() times that sideways.
// Coordinate spaces:
//   screen    pixels from the screen's bottom-left corner; z = world distance in front
//   viewport  0..1 across the camera's own rectangle (ViewportRect, a fraction of the screen)
//   world     the scene's units
// The camera tagged "MainCamera" is Main(); the UI camera is found by name like any object.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

class Camera : public Component {
public:
    // The first active, enabled camera tagged "MainCamera" in creation order, or nullptr.
    static Camera* Main();
    // Every active, enabled camera, lowest depth first (drawn first).
    static std::vector<Camera*> AllCameras();

    float OrthographicSize() const { return orthographicSize_; }
    // Half the visible height in world units; throws std::invalid_argument unless finite and > 0.
    void SetOrthographicSize(float halfHeight);

    // Width / height of the camera's pixel rectangle, unless set explicitly.
    float Aspect() const;
    void SetAspect(float aspect);  // throws std::invalid_argument unless finite and > 0
    void ResetAspect() { aspect_.reset(); }

    // The camera's part of the screen as fractions (default the whole screen).
    Rect ViewportRect() const { return viewport_; }
    void SetViewportRect(Rect normalized) { viewport_ = normalized; }
    // The same in pixels of the current screen.
    Rect PixelRect() const;

    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }

    // The world size of the view (width, height).
    Vec2 ViewSize() const;

    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;

private:
    float orthographicSize_ = 5.0f;
    std::optional<float> aspect_;
    Rect viewport_{0, 0, 1, 1};
    float depth_ = 0.0f;
    Color background_{0.19f, 0.3f, 0.47f, 1.0f};
};

}  // namespace engine
