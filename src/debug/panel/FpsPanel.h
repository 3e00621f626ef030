#pragma once
// The debug panel's frame-rate button: frames counted over about a second of real time, its
// label "FPS:<fps>" in a colour that warns as the rate falls below the target.

#include <string>

#include "engine/render/Color.h"

namespace bloomhold {

// The app's target frame rate.
inline constexpr int kTargetFrameRate = 60;

class FpsPanel {
public:
    // One frame of `unscaledSeconds` real time; once a second or more has gathered, the rate
    // is the whole part of frames / seconds and both start again from 0.
    void Tick(float unscaledSeconds);
    int Fps() const { return fps_; }

    // White above three quarters of the target, yellow above half, red above a quarter, else
    // black (whole-number division: 45, 30 and 15 for 60).
    static engine::Color ColorFor(int fps, int target);

    // Draws the button 30 units high in its colour (the content colour is white afterwards);
    // true when it was clicked. `id` keeps it one item while its number changes.
    bool DrawButton(const char* id);
    bool LastClicked() const { return lastClicked_; }

private:
    int fps_ = 0;
    int frameCount_ = 0;
    float elapsed_ = 0.0f;
    bool lastClicked_ = false;
    std::string label_;
};

}  // namespace bloomhold
