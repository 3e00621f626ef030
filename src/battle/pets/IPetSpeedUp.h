#pragma once
// IPetSpeedUp: the aura of the pets' attack-speed skill. The pet manager answers; the battle's
// builder installs it in the skill manager's petSpeedUp seam. Nobody installed: no aura shows
// (the session's attack-speed bonus still applies).

namespace bloomhold {

class IPetSpeedUp {
public:
    // The placed pets show the aura, and pets placed while it runs too.
    virtual void SpeedUp() = 0;
    // Every aura hidden.
    virtual void CancelSpeedUp() = 0;

protected:
    IPetSpeedUp() = default;
    IPetSpeedUp(const IPetSpeedUp&) = default;
    IPetSpeedUp& operator=(const IPetSpeedUp&) = default;
    ~IPetSpeedUp() = default;
};

}  // namespace bloomhold
