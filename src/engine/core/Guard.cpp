/*
 * Turns an exception that escaped a guarded call into one log entry naming the callee, with type
 * names made readable where possible.
 */
#include "engine/core/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter; if it fails, the
    // raw name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return (status == 0 && name) ? std::string(name.get()) : std::string(type.name());
}

void ReportEscapedException(const CallSite& site, std::exception_ptr error) noexcept {
    try {
        std::string what;
        try {
            // An exception_ptr gives no direct access to its exception, so it is thrown again here
            // to reach the message.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
            what = "unknown exception";
        }
        std::string who;
        // typeid on the dereferenced pointer names the derived class, not Component.
        if (site.component != nullptr) who = TypeName(typeid(*site.component));
        else if (site.type != nullptr) who = TypeName(*site.type);
        std::string context = who.empty() ? std::string(site.callback) : who + "." + std::string(site.callback);
        std::string text = context;
        if (!site.detail.empty()) text += " " + std::string(site.detail);
        if (site.component != nullptr) text += " on '" + site.component->gameObject().Name() + "'";
        text += " threw: " + what;
        Log::Write(LogSeverity::Exception, text, context);
    } catch (...) {
        // Out of memory while reporting: nothing sensible is left to do.
    }
}

}  // namespace engine
