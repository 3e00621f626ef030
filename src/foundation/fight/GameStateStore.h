#pragma once
// The stored fight state: the integer preference "GameStateValue" (default 0, Idle). Every
// read and write goes straight to the preference store, so the value survives a restart.
// These two functions are the one place that touches the key until the player progress store
// takes it over (then they forward to it).

#include "foundation/fight/GameState.h"

namespace bloomhold {

inline constexpr const char* kGameStateValueKey = "GameStateValue";

GameState GetGameStateValue();
void SetGameStateValue(GameState state);

}  // namespace bloomhold
