#pragma once
// IPlayTime: brings the stored play time ("SpendSecond") up to date with the running segment,
// asked by the analytics before a progress event reports "usedTime". Installed in
// PlatformHooks::playTime. Nobody answers yet: the game controller (GameController) will, and
// until then the stored time is reported as it is.

namespace bloomhold {

class IPlayTime {
public:
    // Adds the running play-time segment to "SpendSecond".
    virtual void CalculatePlayTime() = 0;

protected:
    IPlayTime() = default;
    IPlayTime(const IPlayTime&) = default;
    IPlayTime& operator=(const IPlayTime&) = default;
    ~IPlayTime() = default;
};

}  // namespace bloomhold
