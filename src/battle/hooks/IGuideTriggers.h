#pragma once
// IGuideTriggers: what the battle asks of the tutorial above it. The controller, the mission
// cycle and the bean spawner report trigger keys ("missionBegin", 3) and the game start asks
// for a stored guide to resume. The tutorial's GuideManager answers; the guide scene's builder
// installs it in BattleHooks::guide. Nobody installed: no guide starts.

#include <cstdint>
#include <string>

namespace bloomhold {

class IGuideTriggers {
public:
    // Starts the guide of the key `type` + `value` when one is due; true when a step started.
    virtual bool CheckTrigger(const std::string& type, std::int32_t value) = 0;
    // Brings a stored guide back at its stored step when its first row allows resuming.
    virtual void CheckResumeGuide() = 0;

protected:
    IGuideTriggers() = default;
    IGuideTriggers(const IGuideTriggers&) = default;
    IGuideTriggers& operator=(const IGuideTriggers&) = default;
    ~IGuideTriggers() = default;
};

}  // namespace bloomhold
