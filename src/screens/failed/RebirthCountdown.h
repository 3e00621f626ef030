#pragma once
// The rebirth button's real-time countdown, shared by the failed screen and the hero screen.

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace bloomhold {

// Today's rebirths have reached the daily limit (at or above it: a table that lowered the
// limit below today's count still locks).
bool RebirthDailyLimitReached();

// One tick a second of real time: while the daily limit is reached `button` takes no presses
// and `text` counts down to local midnight; then `button` takes presses again and `text`
// counts the rebirth cool-down down. Ends when both are over (at once when neither runs).
engine::Routine RebirthCountdown(engine::Ref<engine::Button> button, engine::Ref<engine::Text> text);

}  // namespace bloomhold
