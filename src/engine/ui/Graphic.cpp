/*
 * Ties a drawn element's lifetime hooks to the event system's lists and works out its canvas and
 * alpha on request.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Graphic::Awake() {
    gameObject().AddRectTransform();
    EventSystem::Of(scene().engine()).AddGraphic(*this);
}

void Graphic::OnEnable() { EventSystem::Of(scene().engine()).SetGraphicLive(*this, true); }

// Looks the service up instead of using Of, which would add an event system just to leave it.
void Graphic::OnDisable() {
    if (auto* events = scene().engine().GetService<EventSystem>()) events->SetGraphicLive(*this, false);
}

void Graphic::OnDestroy() {
    if (auto* events = scene().engine().GetService<EventSystem>()) events->RemoveGraphic(*this);
}

RectTransform& Graphic::Rect() const { return gameObject().AddRectTransform(); }

Canvas* Graphic::GetCanvas() const {
    return Canvas::Nearest(gameObject(), canvasCache_);
}

// Computed on each call: colour alpha 0.5 under a group result of 0.5 gives 0.25.
float Graphic::EffectiveAlpha() const { return color_.a * CanvasGroup::EffectiveAlpha(gameObject()); }

}  // namespace engine
