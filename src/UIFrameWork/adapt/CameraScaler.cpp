/*
 * Derives the camera's half height from the screen's aspect, on creation and after each size
 * change, which keeps the visible world width fixed.
 */
#include "UIFrameWork/adapt/CameraScaler.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Camera.h"

namespace bloomhold {

float CameraScaler::HalfHeightFor(int width, int height, float viewportShare) {
    if (width <= 0 || height <= 0) return 0.0f;
    // A 1080 x 1920 screen gives 1920 x 5.4 / 1080 = 9.6, and a share of 0.4 makes that 3.84.
    return static_cast<float>(height) * kHalfWorldWidth / static_cast<float>(width) * viewportShare;
}

void CameraScaler::Awake() { Apply(); }

void CameraScaler::LateUpdate() {
    if (engine::Screen::Width() != width_ || engine::Screen::Height() != height_) Apply();
}

void CameraScaler::Apply() {
    width_ = engine::Screen::Width();
    height_ = engine::Screen::Height();
    const float halfHeight = HalfHeightFor(width_, height_, viewportShare_);
    // The size is already stored, so the next try waits for a change.
    if (halfHeight <= 0.0f) return;  // no screen yet
    if (engine::Camera* camera = gameObject().GetComponent<engine::Camera>()) camera->SetOrthographicSize(halfHeight);
}

}  // namespace bloomhold
