/*
 * Measures the frame rate and draws it as a button. Tick gathers frames and seconds and renews the
 * rate about once a second; DrawButton shows the last finished figure, which is 0 until the first
 * second is full.
 */
#include "debug/panel/FpsPanel.h"

#include <charconv>

#include "engine/immediate/Gui.h"

namespace bloomhold {

void FpsPanel::Tick(float unscaledSeconds) {
    ++frameCount_;
    elapsed_ += unscaledSeconds;
    if (elapsed_ >= 1.0f) {
        // 61 frames in 1.01 s give 60; a single frame of 2 s gives 0.
        fps_ = static_cast<int>(static_cast<float>(frameCount_) / elapsed_);
        frameCount_ = 0;
        elapsed_ = 0.0f;
    }
}

engine::Color FpsPanel::ColorFor(int fps, int target) {
    // Multiplying before dividing matters, as 3 / 4 alone is 0 in whole numbers. A rate exactly on
    // a limit takes the lower colour: 45 of 60 is yellow.
    if (fps > target * 3 / 4) return engine::Color::White();
    if (fps > target * 2 / 4) return {1.0f, 0.92f, 0.016f, 1.0f};
    if (fps > target / 4) return {1.0f, 0.0f, 0.0f, 1.0f};
    return engine::Color::Black();
}

bool FpsPanel::DrawButton(const char* id) {
    char digits[16];
    // to_chars writes no terminating zero, so the label is built up to the returned end.
    const auto end = std::to_chars(digits, digits + sizeof digits, fps_).ptr;
    label_.assign("FPS:");
    label_.append(digits, end);
    engine::Gui::SetContentColor(ColorFor(fps_, kTargetFrameRate));
    lastClicked_ = engine::Gui::Button(label_, 30.0f, id);
    engine::Gui::SetContentColor(engine::Color::White());
    return lastClicked_;
}

}  // namespace bloomhold
