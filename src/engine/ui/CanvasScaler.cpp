/*
 * Works out a canvas's scale factor from its pixel size and refits the canvas when a setting
 * changes. Canvas::ScaleFactor calls back into ComputeScaleFactor during that refit, so setters
 * store the new value before calling RefitCanvas.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::RefitCanvas() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->Refresh();
}

void CanvasScaler::SetScaleMode(ScaleMode mode) {
    mode_ = mode;
    RefitCanvas();
}

void CanvasScaler::SetReferenceResolution(Vec2 pixels) {
    // Both numbers are divisors in ComputeScaleFactor.
    if (!(pixels.x > 0.0f) || !(pixels.y > 0.0f) || !std::isfinite(pixels.x) || !std::isfinite(pixels.y))
        throw std::invalid_argument("reference resolution must be above 0 in both directions");
    reference_ = pixels;
    RefitCanvas();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    matchMode_ = mode;
    RefitCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    // NaN is handled apart because clamping would let it through.
    match_ = std::isnan(match) ? 0.0f : std::clamp(match, 0.0f, 1.0f);
    RefitCanvas();
}

void CanvasScaler::SetConstantScaleFactor(float factor) {
    if (!std::isfinite(factor) || factor <= 0.0f) throw std::invalid_argument("scale factor must be above 0");
    constant_ = factor;
    RefitCanvas();
}

float CanvasScaler::ComputeScaleFactor(Vec2 pixels) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constant_;
    // Without this an empty canvas would give a factor of 0, by which Refresh divides.
    if (!(pixels.x > 0.0f) || !(pixels.y > 0.0f)) return 1.0f;
    const float w = pixels.x / reference_.x;
    const float h = pixels.y / reference_.y;
    switch (matchMode_) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            const float logW = std::log2(w);
            const float logH = std::log2(h);
            // Blending logarithms balances doubling against halving: w = 2, h = 0.5 and match 0.5
            // give 2^0 = 1, where a plain average would give 1.25.
            return std::exp2(logW + (logH - logW) * match_);
        }
        case ScreenMatchMode::Expand: return std::min(w, h);
        case ScreenMatchMode::Shrink: return std::max(w, h);
    }
    return 1.0f;
}

}  // namespace engine
