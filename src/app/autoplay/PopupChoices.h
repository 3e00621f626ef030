#pragma once
// What the automatic player does with the meta popups beyond AutoPlayer's general buttons:
// - it taps a box lying on the field before any bean, and takes the box's plain claim
//   ("BtnClaimSingle"); the offline earnings go through the general "claim";
// - it answers the rating prompt, which has no close, with four stars and "BtnSubmit" (a full
//   rating would open the store page outside the game);
// - the boosts: the tutorial's free speed-up is pressed through the tutorial's highlight, and
//   a boost window left open is closed by the general "close".
// Videos are never among its choices.

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace bloomhold {

class FieldView;

namespace popup_choices {

// The rank among AutoPlayer's go-on buttons (0 is the most wanted) of a popup button by its
// normalised name (lower case, without "btn"), or nothing for a name that is not one of them.
std::optional<int> GoOnRank(std::string_view normalName);
// The screen point of an untouched box lying on the field where a tap lands on the field.
std::optional<engine::Vec2> BoxToTap(engine::Engine& engine, const FieldView& field);

}  // namespace popup_choices
}  // namespace bloomhold
