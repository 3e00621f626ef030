#pragma once
// The stored fight state: the integer preference "GameStateValue" (default 0, Idle), kept by
// the player progress store (PlayerProgress::Get/SetGameStateValue). Every read and write goes
// straight to the preference store, so the value survives a restart. The hub and the code that
// polls the state use these typed forms.

#include "foundation/fight/GameState.h"

namespace bloomhold {

GameState GetGameStateValue();
void SetGameStateValue(GameState state);

}  // namespace bloomhold
