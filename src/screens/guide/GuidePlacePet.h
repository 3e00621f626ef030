#pragma once
// GuidePlacePet: the tutorial's drag overlay for placing a pet. Show stores the completion
// action, activates the overlay and turns its full-screen mask picture into a non-target, so
// only the drag area takes the finger. Drags that start on it are handed through to what lies
// under the pointer inside the target rectangle: begin-drag; pointer-enter then drag; end-drag.
// It completes once, when an end-drag was handed through and something took it (the pet was
// dropped on a slot): it hides itself and then runs the completion action.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace bloomhold {

class GuidePlacePet : public CachedComponent,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    GuidePlacePet() = default;
    GuidePlacePet(engine::Ref<engine::Image> guideMask, engine::Ref<engine::GameObject> target)
        : guideMask_(std::move(guideMask)), target_(std::move(target)) {}

    void Show(std::function<void()> onDone);
    void Hide();

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    engine::GameObject* Target() const { return target_.Get(); }

private:
    bool Pass(engine::PointerEventData& e, engine::PointerEventKind kind);

    engine::Ref<engine::Image> guideMask_;
    engine::Ref<engine::GameObject> target_;
    std::function<void()> onDone_;
};

}  // namespace bloomhold
