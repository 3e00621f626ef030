#pragma once
// The calls the platform bridge makes into parts of the game above it, one installed seam per
// question: the tutorial is asked whether a guide step runs (interstitials are not shown then;
// the battle asks the same seam) and the play time ("SpendSecond") is brought up to date
// before progress events report it. Nothing installed: no guide runs and the stored play time
// is used as it is. Main thread only; plain singleton, fresh with each engine.

#include "foundation/core/Seam.h"
#include "foundation/core/Singleton.h"
#include "platform/hooks/IGuideState.h"
#include "platform/hooks/IPlayTime.h"

namespace bloomhold {

class PlatformHooks final : public Singleton<PlatformHooks> {
public:
    // The tutorial (GuideManager), installed by the guide scene's builder.
    Seam<IGuideState> guide;
    // Nobody answers yet: the game controller will (IPlayTime.h).
    Seam<IPlayTime> playTime;

    // Whether a guide step runs (false while nobody answers).
    bool IsGuiding() const {
        const IGuideState* state = guide.Get();
        return state != nullptr && state->IsGuiding();
    }
    void CalculatePlayTime() {
        if (IPlayTime* clock = playTime.Get()) clock->CalculatePlayTime();
    }
};

}  // namespace bloomhold
