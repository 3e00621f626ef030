#include "app/autoplay/FieldView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiGeometry.h"

namespace bloomhold {

// Beans and coins are not told apart yet: every tap goes to a random point of the field.
std::optional<engine::Vec2> FieldView::DropToTap() const { return std::nullopt; }

bool FieldView::TapLandsOnField(engine::Vec2 screen) const {
    const auto hits = engine::EventSystem::Of(*engine_).RaycastAll(screen);
    for (const engine::GameObject* o = hits.empty() ? nullptr : hits.front().gameObject.Get(); o != nullptr;
         o = o->Parent())
        if (o->GetComponent<engine::Selectable>() != nullptr) return false;
    return true;
}

engine::Vec2 FieldView::ScreenPoint(engine::Vec3 field) const { return engine::WorldToScreen(engine::Camera::Main(), field); }

}  // namespace bloomhold
