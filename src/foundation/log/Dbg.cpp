/*
 * Filters log lines by the current level, puts the local time in front and hands them to the
 * engine log. The public calls test Writes first, so a dropped line never reads the clock; the
 * private Write functions do no filtering of their own. A context becomes text when it is built,
 * so it keeps no hold on the scene object.
 */
#include "foundation/log/Dbg.h"

#include <cstdio>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "foundation/core/TypeNames.h"
#include "foundation/log/Profiler.h"

namespace bloomhold {

DbgContext::DbgContext(const engine::GameObject& object) : text_(object.Name() + " (GameObject)") {}

DbgContext::DbgContext(const engine::Component& component)
    : text_(component.gameObject().Name() + " (" + ShortTypeName(typeid(component)) + ")") {}

std::string Dbg::GetHead() {
    const engine::DateTime now = engine::WallClock::NowLocal();
    char millis[8];
    // Pads to three digits, so 7 ms is written as "007".
    std::snprintf(millis, sizeof millis, "%03d", now.Millisecond());
    return "[" + now.ToText() + " " + millis + "] ";
}

void Dbg::Log(std::string_view message) {
    if (Writes(DEBUGLEVEL::DEBUG)) WriteInfo(message);
}

void Dbg::LogWarning(std::string_view message) {
    // A kind passes when the level is not above it: at level WARNING (1) this still writes, while
    // Log, of kind DEBUG (0), is dropped.
    if (Writes(DEBUGLEVEL::WARNING)) WriteInfo(message);
}

void Dbg::LogWarning(std::string_view message, const DbgContext& context) {
    if (Writes(DEBUGLEVEL::WARNING)) WriteInfo(ReplaceContextToken(message, context.Text()));
}

void Dbg::LogError(std::string_view message) {
    if (Writes(DEBUGLEVEL::ERROR)) WriteError(message, nullptr);
}

void Dbg::LogError(std::string_view message, const DbgContext& context) {
    if (Writes(DEBUGLEVEL::ERROR)) WriteError(message, &context);
}

void Dbg::BeginSample(std::string_view name) { CoreUtils::Profiler::BeginSample(name); }

void Dbg::ProfileEnd() { CoreUtils::Profiler::ProfileEnd(); }

void Dbg::WriteInfo(std::string_view message) {
    engine::Log::Write(engine::LogSeverity::Info, GetHead() + std::string(message));
}

void Dbg::WriteWarning(std::string_view message, const DbgContext& context) {
    engine::Log::Write(engine::LogSeverity::Warning, GetHead() + std::string(message), context.Text());
}

void Dbg::WriteError(std::string_view message, const DbgContext* context) {
    // A null context reaches the engine as an empty view.
    engine::Log::Write(engine::LogSeverity::Error, GetHead() + std::string(message),
                       context != nullptr ? std::string_view(context->Text()) : std::string_view());
}

}  // namespace bloomhold
