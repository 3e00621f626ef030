#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"

namespace engine {
namespace {

// The canvas's reference: this many sprite pixels per canvas unit at 100 pixels per unit.
constexpr float kReferencePixelsPerUnit = 100.0f;

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rect = Rect();
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(sprite_->size * (kReferencePixelsPerUnit / sprite_->pixelsPerUnit));
}

}  // namespace engine
