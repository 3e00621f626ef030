/*
 * Holds two stateless lookups for the automatic player: one ranks a popup button by its normalised
 * name, the other scans the scene's boxes for a point to tap.
 */
#include "app/autoplay/PopupChoices.h"

#include "app/autoplay/FieldArea.h"
#include "app/autoplay/FieldView.h"
#include "battle/drops/Box.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace bloomhold::popup_choices {

std::optional<int> GoOnRank(std::string_view normalName) {
    // "submit" takes presses only once a star is chosen, so the star goes first, then it.
    if (normalName == "claimsingle" || normalName == "submit") return 0;
    // Ranked behind submit, so once submit takes presses it wins over tapping the star again.
    if (normalName == "star4") return 1;
    return std::nullopt;
}

std::optional<engine::Vec2> BoxToTap(engine::Engine& engine, const FieldView& field) {
    for (Box* box : engine.scene().FindComponents<Box>()) {
        const engine::GameObject& object = box->gameObject();
        if (!object.ActiveInHierarchy() || box->IsTouched() || box->IsFlying()) continue;
        const engine::Vec3 at = object.transform().Position();
        if (!field_area::Holds(at)) continue;
        const engine::Vec2 screen = field.ScreenPoint(at);
        // A box whose point is covered is skipped rather than ending the search, so a later box
        // can still be tapped.
        if (field.TapLandsOnField(screen)) return screen;
    }
    return std::nullopt;
}

}  // namespace bloomhold::popup_choices
