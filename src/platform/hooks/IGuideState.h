#pragma once
// IGuideState: whether a tutorial step runs. The ad service asks it (no interstitial over a
// step) and so does the battle (zombies, pets and path movers hold still, rises wait). The
// tutorial's GuideManager answers; the guide scene's builder installs it in
// PlatformHooks::guide. Nobody installed: no step runs.

namespace bloomhold {

class IGuideState {
public:
    // True while a guide step has the screen.
    virtual bool IsGuiding() const = 0;

protected:
    IGuideState() = default;
    IGuideState(const IGuideState&) = default;
    IGuideState& operator=(const IGuideState&) = default;
    ~IGuideState() = default;
};

}  // namespace bloomhold
