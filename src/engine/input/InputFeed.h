#pragma once
// What the device reports, between frames: pointer presses, moves and releases in the order
// they happened, and the latest accelerometer reading. The headless scripts and the desktop
// backend (mouse as pointer 0, keys as tilt) write here; the input system reads it at the
// start of the next frame (frame step 1).

#include <deque>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

struct PointerSample {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Down;
    int id = 0;
    Vec2 position{};
};

class InputFeed {
public:
    void PointerDown(int id, Vec2 screen) { queue_.push_back({PointerSample::Kind::Down, id, screen}); }
    void PointerMove(int id, Vec2 screen) { queue_.push_back({PointerSample::Kind::Move, id, screen}); }
    void PointerUp(int id, Vec2 screen) { queue_.push_back({PointerSample::Kind::Up, id, screen}); }
    void PointerCancel(int id) { queue_.push_back({PointerSample::Kind::Cancel, id, {}}); }

    // The device's back key (Android's back button, Escape on the desktop) was pressed.
    void BackKey() { ++backPresses_; }
    // Presses of the back key not taken yet; the input system takes them all at once.
    int TakeBackPresses() { return std::exchange(backPresses_, 0); }

    // The accelerometer in units of g; a phone lying upright reads (0, -1, 0).
    void SetAcceleration(Vec3 g) { acceleration_ = g; }
    Vec3 Acceleration() const { return acceleration_; }

    bool HasPending() const { return !queue_.empty(); }
    std::size_t PendingCount() const { return queue_.size(); }
    // The reports not taken yet, oldest first (the input system consumes from the front).
    std::deque<PointerSample>& Queue() { return queue_; }

private:
    std::deque<PointerSample> queue_;
    int backPresses_ = 0;
    Vec3 acceleration_{0.0f, -1.0f, 0.0f};
};

}  // namespace engine
