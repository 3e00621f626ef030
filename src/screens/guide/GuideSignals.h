#pragma once
// What the screens need to know of the tutorial, without depending on its manager: whether a
// guide step runs (the platform hooks' guide seam, which GuideManager answers; nobody
// answering means none runs) and the tutorial's three events, which GuideManager raises:
//   OnGuideStateChanged  a guide started, resumed or left guide mode
//   OnGuideBegin         a guide starts or resumes
//   OnGuideEnded         guide mode was left
// Main thread only; plain singleton, fresh with each engine.

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"
#include "platform/hooks/PlatformHooks.h"

namespace bloomhold {

class GuideSignals final : public Singleton<GuideSignals> {
public:
    engine::Event<> OnGuideStateChanged;
    engine::Event<> OnGuideBegin;
    engine::Event<> OnGuideEnded;

    static bool IsGuiding() { return PlatformHooks::Instance().IsGuiding(); }
};

}  // namespace bloomhold
