#pragma once
// Dbg: the game's only logger. A static facade over the engine log that drops lines below the
// global level and starts every line with the local time ("[yyyy-MM-dd HH:mm:ss fff] ").
//
//   call                               writes at level      engine severity
//   Log, LogFormat                     DEBUG                Info
//   LogWarning, LogWarningFormat       DEBUG, WARNING       Info (the debug console shows
//                                                           warnings as ordinary lines)
//   LogWarningFormat(context, ...)     DEBUG, WARNING       Warning, context attached
//   LogError, LogErrorFormat           DEBUG .. ERROR       Error
//   anything                           NOLOG                nothing
//
// Format texts use "{0}", "{1}" ... placeholders (see LogText.h); a format that does not fit
// its arguments is written as it is with a note, never thrown. LogWarning(message, context)
// replaces the literal "{0}" in the message by the context's text and reads no other brace,
// so a message holding JSON is written unharmed.
// The level and flags are process-wide (main thread only) and start as DEBUG, false, false.

#include <string>
#include <string_view>

#include "foundation/log/LogText.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace bloomhold {

// The scene object or component a line is about: its text is "Name (GameObject)" or
// "Name (ComponentType)", handed to the engine log as the line's context.
class DbgContext {
public:
    DbgContext(const engine::GameObject& object);  // NOLINT: passed where a context is expected
    DbgContext(const engine::Component& component);  // NOLINT
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

class Dbg {
public:
    enum class DEBUGLEVEL { DEBUG = 0, WARNING = 1, ASSERTION = 2, EXCEPTION = 3, ERROR = 4, NOLOG = 5 };

    Dbg() = delete;

    static DEBUGLEVEL DebugLevel() { return debugLevel_; }
    static void SetDebugLevel(DEBUGLEVEL level) { debugLevel_ = level; }
    static bool EnableProfile() { return enableProfile_; }
    static void SetEnableProfile(bool enable) { enableProfile_ = enable; }
    // Nothing in the game turns timed profiling on, so samples never time anything.
    static constexpr bool EnableProfileLog() { return false; }

    // "[" + local now as "yyyy-MM-dd HH:mm:ss fff" + "] ".
    static std::string GetHead();

    static void Log(std::string_view message);
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        if (Writes(DEBUGLEVEL::DEBUG)) WriteInfo(FormatArgs(format, args...));
    }

    static void LogWarning(std::string_view message);
    static void LogWarning(std::string_view message, const DbgContext& context);
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        if (Writes(DEBUGLEVEL::WARNING)) WriteInfo(FormatArgs(format, args...));
    }
    template <class... Args>
    static void LogWarningFormat(const DbgContext& context, std::string_view format, const Args&... args) {
        if (Writes(DEBUGLEVEL::WARNING)) WriteWarning(FormatArgs(format, args...), context);
    }

    static void LogError(std::string_view message);
    static void LogError(std::string_view message, const DbgContext& context);
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        if (Writes(DEBUGLEVEL::ERROR)) WriteError(FormatArgs(format, args...), nullptr);
    }
    template <class... Args>
    static void LogErrorFormat(const DbgContext& context, std::string_view format, const Args&... args) {
        if (Writes(DEBUGLEVEL::ERROR)) WriteError(FormatArgs(format, args...), &context);
    }

    // Forward to CoreUtils::Profiler (they act only while EnableProfile is set).
    static void BeginSample(std::string_view name);
    static void ProfileEnd();

private:
    // True when a line of this kind passes the current level.
    static bool Writes(DEBUGLEVEL kind) { return debugLevel_ <= kind && debugLevel_ != DEBUGLEVEL::NOLOG; }
    static void WriteInfo(std::string_view message);
    static void WriteWarning(std::string_view message, const DbgContext& context);
    static void WriteError(std::string_view message, const DbgContext* context);

    static inline DEBUGLEVEL debugLevel_ = DEBUGLEVEL::DEBUG;
    static inline bool enableProfile_ = false;
};

}  // namespace bloomhold
