#pragma once
// Scene objects switched by the install's attribution. Each switch refreshes before its first
// frame and again whenever the attribution changes (Analytics::OnAttributionChanged); before the
// native side answers, the attribution reads as its default. A switch leaves the event when it
// is destroyed.
// - OrganicEnable: its own object is active exactly when the install is not non-organic.
// - OrganicPosEnable: posNotOrganic is active for a non-organic install, posOrganic otherwise.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace bloomhold {

class OrganicSwitch : public engine::Component {
protected:
    void Start() override;
    void OnDestroy() override;
    virtual void Refresh() = 0;

private:
    engine::ScopedSubscription attributionChanged_;
};

class OrganicEnable final : public OrganicSwitch {
protected:
    void Refresh() override;
};

class OrganicPosEnable final : public OrganicSwitch {
public:
    OrganicPosEnable() = default;
    OrganicPosEnable(engine::Ref<engine::GameObject> posOrganic, engine::Ref<engine::GameObject> posNotOrganic)
        : posOrganic(std::move(posOrganic)), posNotOrganic(std::move(posNotOrganic)) {}

    engine::Ref<engine::GameObject> posOrganic;
    engine::Ref<engine::GameObject> posNotOrganic;

protected:
    void Refresh() override;
};

}  // namespace bloomhold
