#pragma once
// IRatePrompt: the rating prompt the mission cycle offers at fixed positions (meta). The meta
// scene's builder installs its answerer in BattleHooks::rate. Nobody installed: the prompt is
// never offered.

#include <cstdint>

namespace bloomhold {

class IRatePrompt {
public:
    // Whether the prompt may open for `position` now.
    virtual bool CanShowRateWindow(std::int32_t position) = 0;
    // The position the prompt is about to open for.
    virtual void SetRatePos(std::int32_t position) = 0;

protected:
    IRatePrompt() = default;
    IRatePrompt(const IRatePrompt&) = default;
    IRatePrompt& operator=(const IRatePrompt&) = default;
    ~IRatePrompt() = default;
};

}  // namespace bloomhold
