#pragma once
// RatePrompt: answers the battle's rating questions (IRatePrompt) from the state the rating
// window keeps: RateWindow::CanShowRateWindow and RateWindow::SetRatePos. The meta scene's
// builder makes one and installs it in BattleHooks::rate.

#include <cstdint>

#include "battle/hooks/IRatePrompt.h"
#include "engine/core/Component.h"

namespace bloomhold {

class RatePrompt final : public engine::Component, public IRatePrompt {
public:
    bool CanShowRateWindow(std::int32_t position) override;
    void SetRatePos(std::int32_t position) override;
};

}  // namespace bloomhold
