#pragma once
// A stand-in tutorial for tests without one: it answers the platform hooks' guide seam (the
// one "is a guide step running" question the ad service and the battle ask) with a flag the
// test owns. It lives on an object of the test's scene and leaves the seam with it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "platform/hooks/IGuideState.h"
#include "platform/hooks/PlatformHooks.h"

namespace platform_test {

class GuideStandIn final : public engine::Component, public bloomhold::IGuideState {
public:
    explicit GuideStandIn(const bool& guiding) : guiding_(&guiding) {}
    bool IsGuiding() const override { return *guiding_; }

private:
    const bool* guiding_;
};

// Installs a stand-in that reads `guiding` (which must outlive the scene's object).
inline GuideStandIn& InstallGuideStandIn(engine::Scene& scene, const bool& guiding) {
    auto& standIn = scene.CreateObject("GuideStandIn").AddComponent<GuideStandIn>(guiding);
    bloomhold::PlatformHooks::Instance().guide.Install(standIn);
    return standIn;
}

}  // namespace platform_test
