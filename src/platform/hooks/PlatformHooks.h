#pragma once
// The calls the platform bridge makes into parts of the game above it: the tutorial is asked
// whether a guide step runs (interstitials are not shown then; the battle asks the same seam)
// and the game controller is asked to bring the play time ("SpendSecond") up to date before
// progress events report it. The play-time owner subscribes with itself as owner; the engine
// drops the subscription when it is destroyed. Nothing installed or subscribed: no guide runs
// and the stored play time is used as it is.
// Main thread only; plain singleton, fresh with each engine.

#include "engine/core/Event.h"
#include "foundation/core/Seam.h"
#include "foundation/core/Singleton.h"
#include "platform/hooks/GuideState.h"

namespace bloomhold {

class PlatformHooks final : public Singleton<PlatformHooks> {
public:
    // The tutorial (GuideManager), installed by the guide scene's builder.
    Seam<IGuideState> guide;
    // GameController.CalculatePlayTime: add the running play-time segment to "SpendSecond".
    engine::Event<> calculatePlayTime;

    // Whether a guide step runs (false while nobody answers).
    bool IsGuiding() const {
        const IGuideState* state = guide.Get();
        return state != nullptr && state->IsGuiding();
    }
    void CalculatePlayTime() { calculatePlayTime.Raise(); }
};

}  // namespace bloomhold
