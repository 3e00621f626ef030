#pragma once
// The calls the platform bridge makes into parts of the game above it: the tutorial is asked
// whether a guide step runs (interstitials are not shown then) and the game controller is
// asked to bring the play time ("SpendSecond") up to date before progress events report it.
// The owning class subscribes with itself as owner; the engine drops the subscription when it
// is destroyed. Nothing subscribed: no guide runs and the stored play time is used as it is.
// Main thread only; plain singleton, fresh with each engine.

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"

namespace bloomhold {

class PlatformHooks final : public Singleton<PlatformHooks> {
public:
    // GuideManager.IsGuiding: set `guiding` while a guide runs.
    engine::Event<bool&> guideIsGuiding;
    // GameController.CalculatePlayTime: add the running play-time segment to "SpendSecond".
    engine::Event<> calculatePlayTime;

    bool IsGuiding() {
        bool guiding = false;
        guideIsGuiding.Raise(guiding);
        return guiding;
    }
    void CalculatePlayTime() { calculatePlayTime.Raise(); }
};

}  // namespace bloomhold
