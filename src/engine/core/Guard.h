#pragma once
// The engine's one exception boundary. Every call from the engine into game code (lifecycle
// hooks, routine steps, delayed calls, event handlers, services) goes through CallGuarded: an
// exception that escapes is logged at Exception severity with who threw and in which
// callback, and only that call ends; the frame goes on.

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace engine {

class Component;

// Readable name of a C++ type ("bloomhold::Zombie").
std::string TypeName(const std::type_info& type);

// Describes the callee for the log line, e.g. "Zombie.Update on 'Zombie 3'".
struct CallSite {
    std::string_view callback;            // "Update", "routine", "delayed call 'Flash'", "event handler"
    const Component* component = nullptr;  // may be null (engine-owned callbacks, plain events)
    const std::type_info* type = nullptr;  // the callee's type when there is no component (services)
    std::string_view detail = {};          // extra text, e.g. a delayed call's name
};

// Logs the exception currently being handled for `site`. Only CallGuarded calls this.
void ReportEscapedException(const CallSite& site, std::exception_ptr error) noexcept;

// Runs fn(); returns false when it threw (the exception is logged, never rethrown).
template <class F>
bool CallGuarded(const CallSite& site, F&& fn) noexcept {
    try {
        std::forward<F>(fn)();
        return true;
    } catch (...) {
        ReportEscapedException(site, std::current_exception());
        return false;
    }
}

}  // namespace engine
