#pragma once
// PSScale: an authoring aid that scales particle effects. Reset() (run by the authoring tools,
// never while the game plays) gives every particle system on this object and below it the
// local scale (psScaleFloat, psScaleFloat, psScaleFloat) and writes "------------->" to the
// engine log for each. The engine's particle systems have no scaling mode of their own (they
// follow their object's transform), so setting the local scale is all there is to do.

#include "foundation/core/CachedComponent.h"

namespace bloomhold {

class PSScale : public CachedComponent {
public:
    float psScaleFloat = 0.1f;

    void Reset();
};

}  // namespace bloomhold
