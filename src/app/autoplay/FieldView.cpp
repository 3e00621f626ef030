/*
 * Reads the scene afresh on each call, so an answer holds only for the moment it was asked. One
 * half picks a drop by its world position and turns it into a screen point through the main
 * camera. The other casts a ray at a screen point and decides from the hit object and its parents.
 */
#include "app/autoplay/FieldView.h"

#include "app/autoplay/FieldArea.h"
#include "battle/beans/Bullet.h"
#include "battle/drops/Coin.h"
#include "battle/touch/FightTouch.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiGeometry.h"

namespace bloomhold {

std::optional<engine::Vec2> FieldView::DropToTap() const {
    const Dropable* bean = nullptr;
    const Dropable* coin = nullptr;
    engine_->scene().ForEachComponent<Dropable>([&](const Dropable& drop) {
        const engine::GameObject& object = drop.gameObject();
        if (!object.ActiveInHierarchy() || drop.IsTouched() || drop.IsFlying()) return;
        const engine::Vec3 p = object.transform().Position();
        if (!field_area::Holds(p)) return;
        if (dynamic_cast<const Bullet*>(&drop) != nullptr) {
            // The strict comparison keeps the earlier of two beans at equal height. A drop that is
            // neither bean nor coin is passed over.
            if (bean == nullptr || p.y < bean->gameObject().transform().Position().y) bean = &drop;
        } else if (dynamic_cast<const Coin*>(&drop) != nullptr) {
            if (coin == nullptr) coin = &drop;
        }
    });
    const Dropable* pick = bean != nullptr ? bean : coin;
    if (pick == nullptr) return std::nullopt;
    return ScreenPoint(pick->gameObject().transform().Position());
}

bool FieldView::TapLandsOnField(engine::Vec2 screen) const {
    const engine::RaycastResult top = engine::EventSystem::Of(*engine_).RaycastTop(screen);
    // The hit may be a child such as a label, so the walk climbs until an ancestor decides. An
    // empty hit skips the loop and gives false.
    for (const engine::GameObject* o = top.gameObject.Get(); o != nullptr; o = o->Parent()) {
        if (o->GetComponent<engine::Selectable>() != nullptr) return false;
        if (o->GetComponent<FightTouch>() != nullptr) return true;
    }
    return false;
}

engine::Vec2 FieldView::ScreenPoint(engine::Vec3 field) const { return engine::WorldToScreen(engine::Camera::Main(), field); }

}  // namespace bloomhold
