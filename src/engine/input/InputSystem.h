#pragma once
// The engine's input service: at frame step 1 it turns the feed's reports into this frame's
// touches, takes the accelerometer reading, and keeps the device's screen description.
// Rules for the touches of one frame:
//   - a finger changes phase at most once per frame: a press and a release reported between
//     the same two frames show as Began this frame and Ended the next; a release right after a
//     move waits one frame; several moves merge into one Moved with the summed delta;
//   - Ended and Canceled touches are gone the frame after;
//   - touches are listed oldest first; the first one is the primary pointer (the mouse).
// Reports about a finger that is not down (a move or release without a press) are dropped.
// When the app goes to the background every finger still down is canceled (it shows as
// Canceled in the next frame), so no press outlives the pause.
// One per engine: Of(engine) adds it on first use.

#include <optional>
#include <vector>

#include "engine/core/FrameService.h"
#include "engine/core/Math.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Touch.h"

namespace engine {

class Engine;

// The device's screen: pixel size, density and the safe area (the part free of notches and
// rounded corners, in pixels from the bottom-left). Headless default: 1080 × 1920, all safe.
struct ScreenInfo {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
    Rect safeArea{0, 0, 1080, 1920};
};

class InputSystem : public FrameService {
public:
    // The engine's input system, registered on first use.
    static InputSystem& Of(Engine& engine);
    // The current engine's, or nullptr when there is no engine or it has none yet.
    static InputSystem* CurrentOrNull();

    InputFeed& Feed() { return feed_; }

    const std::vector<Touch>& Touches() const { return touches_; }
    // The touch with this finger id this frame, if any.
    const Touch* FindTouch(int fingerId) const;
    Vec3 Acceleration() const { return acceleration_; }
    // The back key was pressed since the previous frame (several presses count as one).
    bool BackKeyDown() const { return backKeyDown_; }
    // Where the primary pointer is, or was last seen.
    Vec2 PointerPosition() const { return lastPointer_; }

    const ScreenInfo& Screen() const { return screen_; }
    // A new size also resets the safe area to the whole screen. Sizes below 1 throw
    // std::invalid_argument.
    void SetScreenSize(int width, int height);
    void SetDpi(float dpi) { screen_.dpi = dpi; }
    void SetSafeArea(Rect area) { screen_.safeArea = area; }

    void CollectInput() override;
    void OnApplicationPause(bool paused) override;

private:
    Touch* Find(int id);
    // Applies one report; false when it has to wait for the next frame.
    bool Apply(const PointerSample& s, std::vector<int>& changed);

    InputFeed feed_;
    std::vector<Touch> touches_;
    Vec3 acceleration_{0.0f, -1.0f, 0.0f};
    bool backKeyDown_ = false;
    Vec2 lastPointer_{};
    ScreenInfo screen_;
};

}  // namespace engine
