#pragma once
// Decides its canvas's scale factor from the screen size, so one layout fits every phone.
//   ConstantPixelSize    the fixed ScaleFactor()
//   ScaleWithScreenSize  relative to ReferenceResolution (default 1080 × 1920):
//     MatchWidthOrHeight  2 ^ lerp(log2(w / refW), log2(h / refH), match)
//                         (match 0 follows the width, 1 the height)
//     Expand              min(w / refW, h / refH)  (the whole reference layout stays visible)
//     Shrink              max(w / refW, h / refH)
// Sits on the root canvas's object; its setters refit the canvas at once.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
public:
    ScaleMode GetScaleMode() const { return mode_; }
    void SetScaleMode(ScaleMode mode);
    Vec2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 pixels);  // throws std::invalid_argument unless both > 0
    ScreenMatchMode GetScreenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);  // clamped to [0, 1]
    float ConstantScaleFactor() const { return constant_; }
    void SetConstantScaleFactor(float factor);  // throws std::invalid_argument unless > 0

    // The scale factor for a canvas covering `pixels`.
    float ComputeScaleFactor(Vec2 pixels) const;

protected:
    void OnEnable() override { RefitCanvas(); }
    void OnDisable() override { RefitCanvas(); }

private:
    void RefitCanvas();

    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vec2 reference_{1080.0f, 1920.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
    float constant_ = 1.0f;
};

}  // namespace engine
