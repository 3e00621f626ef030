#pragma once
// CameraScaler: sits on a world camera and sizes it so that the field always spans 10.8 world
// units across the screen: half height = screen height x 5.4 / screen width (9.6 on the
// 1080 x 1920 reference). A camera drawing into a part of the screen's height gives that
// share (the zombies' picture: 0.4), so it keeps the field's scale. It acts when created and
// again whenever the screen changes size (a resized desktop window), so the field camera, the
// zombies' camera and the UI camera keep matching.

#include "foundation/core/CachedComponent.h"

namespace bloomhold {

class CameraScaler : public CachedComponent {
public:
    static constexpr float kHalfWorldWidth = 5.4f;

    explicit CameraScaler(float viewportShare = 1.0f) : viewportShare_(viewportShare) {}

    // The half height for a screen of `width` x `height` pixels (single precision).
    static float HalfHeightFor(int width, int height, float viewportShare = 1.0f);
    // Sizes the camera for the current screen.
    void Apply();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float viewportShare_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace bloomhold
