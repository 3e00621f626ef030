#pragma once
// What the screens need to know of the tutorial: whether a guide step runs (answered by the
// tutorial manager through the battle hooks' guideIsGuiding; no answer means none runs), and
// OnGuideStateChanged, which the tutorial raises whenever a guide starts, pauses or ends.
// Main thread only; plain singleton, fresh with each engine.

#include "battle/hooks/BattleHooks.h"
#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"

namespace bloomhold {

class GuideSignals final : public Singleton<GuideSignals> {
public:
    engine::Event<> OnGuideStateChanged;

    static bool IsGuiding() { return BattleHooks::Instance().IsGuiding(); }
};

}  // namespace bloomhold
