#include "foundation/fight/GameStateStore.h"

#include <cstdint>

#include "engine/prefs/Prefs.h"

namespace bloomhold {

GameState GetGameStateValue() {
    return static_cast<GameState>(engine::Prefs::Current().GetInt(kGameStateValueKey, 0));
}

void SetGameStateValue(GameState state) {
    engine::Prefs::Current().SetInt(kGameStateValueKey, static_cast<std::int32_t>(state));
}

}  // namespace bloomhold
