#pragma once
// The part of the field the automatic player aims at: the field's outline kept off its edges
// (drops lying in the margin are left alone; random taps fall well inside it).

#include "battle/scene/BattleLayout.h"
#include "engine/core/Math.h"

namespace bloomhold::field_area {

inline constexpr float kEdgeMargin = 0.2f;

inline bool Holds(engine::Vec3 p) {
    using namespace battle_layout;
    return p.x > kFieldMinX + kEdgeMargin && p.x < kFieldMaxX - kEdgeMargin && p.y > kFieldMinY + kEdgeMargin &&
           p.y < kFieldMaxY;
}

// Where random taps fall.
inline constexpr float kTapMinX = battle_layout::kFieldMinX + 0.5f;
inline constexpr float kTapMaxX = battle_layout::kFieldMaxX - 0.5f;
inline constexpr float kTapMinY = battle_layout::kFieldMinY + 1.0f;
inline constexpr float kTapMaxY = battle_layout::kFieldMaxY - 1.0f;

}  // namespace bloomhold::field_area
