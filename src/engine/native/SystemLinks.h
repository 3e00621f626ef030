#pragma once
// Hands a link to the system's own handler (the browser, the app store). A backend that can do
// that installs an opener (the desktop backend uses SDL's); without one nothing opens and Open
// says so. The engine checks nothing about the link: callers decide what may be opened.

#include <functional>
#include <string>

#include "engine/core/FrameService.h"

namespace engine {

class Engine;

class SystemLinks final : public FrameService {
public:
    // Opens `url`; true when the system took it.
    using Opener = std::function<bool(const std::string& url)>;

    // The current engine's service, or nullptr when there is no engine or none registered.
    static SystemLinks* Current();
    // The engine's service, registered (without an opener) when it has none yet.
    static SystemLinks& Install(Engine& engine);

    // Replaces the opener; an empty one leaves the engine without any.
    void SetOpener(Opener opener) { opener_ = std::move(opener); }
    bool HasOpener() const { return static_cast<bool>(opener_); }
    // The opener's answer; false without an opener.
    bool Open(const std::string& url);

private:
    Opener opener_;
};

}  // namespace engine
