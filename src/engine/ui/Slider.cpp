/*
 * Keeps a number within bounds and mirrors it in the anchors of the fill and handle. The setters
 * for value, bounds and rounding end in Apply, which cleans, stores, redraws and then notifies.
 * Pointer input takes the same road, through MoveToPointer and SetNormalizedValue. Direction never
 * touches the value; it only decides how a fraction maps to a place on the bar.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
int Axis(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }

}  // namespace

float Slider::Clean(float v) const {
    // NaN fails every comparison, so std::clamp would let it through.
    if (std::isnan(v)) v = min_;
    // The bounds are set one at a time and may be crossed, while std::clamp requires low <= high;
    // min 10 with max 1 clamps to 1..10.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Apply(float v, bool notify) {
    v = Clean(v);
    // Compared after cleaning: asking for 5 on a 0..1 slider already at 1 raises nothing.
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged_.Raise(value_);
}

void Slider::SetValue(float v) { Apply(v, true); }
void Slider::SetValueWithoutNotify(float v) { Apply(v, false); }

void Slider::SetMinValue(float v) {
    min_ = v;
    // Applying the old value again pulls it into the new range: 2 with a minimum of 3 becomes 3
    // and raises the event.
    Apply(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Apply(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Apply(value_, true);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero below.
    if (min_ == max_) return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    if (std::isnan(t)) t = 0.0f;
    SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(GameObject* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(GameObject* handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const int axis = Axis(direction_);
    const bool reversed = Reversed(direction_);
    if (GameObject* fill = fill_.Get()) {
        RectTransform& r = fill->AddRectTransform();
        Vec2 lo{0, 0};
        Vec2 hi{1, 1};
        // This is the edge that follows the value; the opposite edge keeps its 0 or 1. At t = 0.3
        // LeftToRight spans 0..0.3 and RightToLeft spans 0.7..1.
        float& start = axis == 0 ? (reversed ? lo.x : hi.x) : (reversed ? lo.y : hi.y);
        start = reversed ? 1.0f - t : t;
        r.SetAnchors(lo, hi);
    }
    if (GameObject* handle = handle_.Get()) {
        RectTransform& r = handle->AddRectTransform();
        Vec2 lo{0, 0};
        Vec2 hi{1, 1};
        const float at = reversed ? 1.0f - t : t;
        if (axis == 0) lo.x = hi.x = at;
        else lo.y = hi.y = at;
        r.SetAnchors(lo, hi);
    }
}

void Slider::MoveToPointer(const PointerEventData& e) {
    // The area the value spans: the handle's or the fill's container, else the slider itself.
    const GameObject* area = &gameObject();
    // The container is measured because the handle and fill themselves move with the value.
    if (const GameObject* h = handle_.Get(); h != nullptr && h->Parent() != nullptr) area = h->Parent();
    else if (const GameObject* f = fill_.Get(); f != nullptr && f->Parent() != nullptr) area = f->Parent();
    const RectTransform* rect = area->rectTransform();
    const Canvas* canvas = GetComponentInParent<Canvas>();
    if (rect == nullptr || canvas == nullptr) return;
    const Vec3 world = canvas->ScreenToWorldPoint(e.position);
    const Vec3 local = area->transform().InverseTransformPoint(world);
    const Rect r = rect->LocalRect();
    const int axis = Axis(direction_);
    const float size = axis == 0 ? r.width : r.height;
    if (size <= 0.0f) return;
    float t = axis == 0 ? (local.x - r.x) / size : (local.y - r.y) / size;
    // Mirrors UpdateVisuals, so the handle lands under the pointer: 0.2 across a RightToLeft bar
    // is the value 0.8.
    if (Reversed(direction_)) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsActiveAndEnabled() && IsInteractable()) MoveToPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsActiveAndEnabled() && IsInteractable()) MoveToPointer(e);
}

}  // namespace engine
