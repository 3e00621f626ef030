/*
 * Converts between GameState and the stored integer by plain casts, so renumbering an enumerator
 * changes what saved values mean.
 */
#include "foundation/fight/GameStateStore.h"

#include <cstdint>

#include "foundation/stores/PlayerProgress.h"

namespace bloomhold {

GameState GetGameStateValue() { return static_cast<GameState>(PlayerProgress::GetGameStateValue()); }

void SetGameStateValue(GameState state) { PlayerProgress::SetGameStateValue(static_cast<std::int32_t>(state)); }

}  // namespace bloomhold
