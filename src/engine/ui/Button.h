#pragma once
// A push button: a click (press and release on it) raises OnClick() while the button is
// active, enabled and interactable; otherwise the click is swallowed and nothing happens.
//   button.OnClick().Subscribe(*this, [this] { Close(); });

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
public:
    Event<>& OnClick() { return onClick_; }

    void OnPointerClick(PointerEventData& e) override;

private:
    Event<> onClick_;
};

}  // namespace engine
