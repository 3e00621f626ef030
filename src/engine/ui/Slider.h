#pragma once
// A bar with a value between MinValue() and MaxValue() (whole numbers only when set so).
// The value is always kept inside the range; every change raises OnValueChanged(value),
// SetValueWithoutNotify changes it silently. A press or drag on the slider (while
// interactable) moves the value to the pointer. The optional fill and handle objects follow
// the value: the fill's rectangle spans from the start to the value, the handle sits at it.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
public:
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);

    float Value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value as a fraction of the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection d);

    GameObject* FillRect() const { return fill_.Get(); }
    void SetFillRect(GameObject* fill);
    GameObject* HandleRect() const { return handle_.Get(); }
    void SetHandleRect(GameObject* handle);

    Event<float>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    float Clean(float v) const;
    void Apply(float v, bool notify);
    void UpdateVisuals();
    void MoveToPointer(const PointerEventData& e);

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<GameObject> fill_;
    Ref<GameObject> handle_;
    Event<float> onValueChanged_;
};

}  // namespace engine
