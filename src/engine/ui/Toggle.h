#pragma once
// An on/off switch: a click flips IsOn() while interactable; every change of the value
// (by click or SetIsOn) raises OnValueChanged(newValue). SetIsOnWithoutNotify changes it
// silently.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    Event<bool>& OnValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& e) override;

private:
    bool isOn_ = true;
    Event<bool> onValueChanged_;
};

}  // namespace engine
