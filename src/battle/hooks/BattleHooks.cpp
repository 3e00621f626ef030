/*
 * Forwards the battle's questions and calls to whichever parts are installed, reading each seam at
 * call time so that an answerer may come or go between calls.
 */
#include "battle/hooks/BattleHooks.h"

#include "platform/hooks/PlatformHooks.h"

namespace bloomhold {

bool BattleHooks::CheckGuideTrigger(const std::string& name, std::int32_t value) {
    IGuideTriggers* triggers = guide.Get();
    // The null test comes first, so an empty seam yields false without a call.
    return triggers != nullptr && triggers->CheckTrigger(name, value);
}

void BattleHooks::CheckGuideResume() {
    if (IGuideTriggers* triggers = guide.Get()) triggers->CheckResumeGuide();
}

bool BattleHooks::IsGuiding() const { return PlatformHooks::Instance().IsGuiding(); }

bool BattleHooks::CanShowRateWindow(std::int32_t position) {
    IRatePrompt* prompt = rate.Get();
    return prompt != nullptr && prompt->CanShowRateWindow(position);
}

}  // namespace bloomhold
