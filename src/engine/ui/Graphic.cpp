#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Graphic::Awake() { gameObject().AddRectTransform(); }

RectTransform& Graphic::Rect() const { return gameObject().AddRectTransform(); }

Canvas* Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(); }

float Graphic::EffectiveAlpha() const { return color_.a * CanvasGroup::EffectiveAlpha(gameObject()); }

}  // namespace engine
