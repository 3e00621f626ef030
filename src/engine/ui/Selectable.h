#pragma once
// Base of the widgets a player operates (Button, Toggle, Slider). It takes input only while
// it is interactable: its own flag on and every canvas group above allowing interaction.
// It tracks its visual state (normal, highlighted, pressed, disabled) from the pointer; the
// transition that would show that state (tint, sprite swap, animation) does nothing
// headless and is left to the desktop backend. A non-interactable widget still catches the
// pointer (events do not pass to its parents); it just does not act.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

enum class Transition { None, ColorTint, SpriteSwap, Animation };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Interactable and allowed by every canvas group above.
    bool IsInteractable() const;

    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    Graphic* TargetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* g);

    SelectionState CurrentState() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void OnDisable() override;
    bool IsPointerDown() const { return pointerDown_; }

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Ref<Graphic> target_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
