#pragma once
// IEmotions: the hero's emotion bubbles the battle asks for. The emotion manager answers; the
// battle's builder installs it in the seams of the controller, the gun and the drop manager.
// Nobody installed: no bubble shows.

namespace bloomhold {

class IEmotions {
public:
    // After a won boss mission.
    virtual void ShowStrive() = 0;
    // After a hero upgrade.
    virtual void ShowStrong() = 0;
    // When a box or a pet cage arrives.
    virtual void ShowLike() = 0;
    // A mission was cleared (the stored mission is still the one cleared).
    virtual void PassMission() = 0;

protected:
    IEmotions() = default;
    IEmotions(const IEmotions&) = default;
    IEmotions& operator=(const IEmotions&) = default;
    ~IEmotions() = default;
};

}  // namespace bloomhold
