/*
 * Forwards static time calls to the clock of the current engine, looked up afresh on each call.
 * Getters fall back to an idle clock when there is no engine, and setters then do nothing.
 */
#include "engine/time/Time.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

const FrameClock& Clock() {
    // Const and never advanced, so it keeps reporting a new clock's values.
    static const FrameClock idle;  // read when no engine is running
    Engine* e = Engine::CurrentOrNull();
    return e != nullptr ? e->clock() : idle;
}

}  // namespace

float Time::TimeScale() { return Clock().TimeScale(); }
void Time::SetTimeScale(float scale) {
    // Without an engine the value is dropped before validation, so even a negative scale does not
    // throw.
    if (Engine* e = Engine::CurrentOrNull()) e->clock().SetTimeScale(scale);
}
float Time::DeltaTime() { return Clock().DeltaTime(); }
float Time::UnscaledDeltaTime() { return Clock().UnscaledDeltaTime(); }
double Time::GameTime() { return Clock().GameTime(); }
double Time::UnscaledTime() { return Clock().UnscaledTime(); }
double Time::RealtimeSinceStartup() { return Clock().RealtimeSinceStartup(); }
float Time::FixedDeltaTime() { return Clock().FixedDeltaTime(); }
void Time::SetFixedDeltaTime(double seconds) {
    if (Engine* e = Engine::CurrentOrNull()) e->clock().SetFixedDeltaTime(seconds);
}
std::uint64_t Time::FrameCount() { return Clock().FrameCount(); }

}  // namespace engine
