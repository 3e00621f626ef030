#pragma once
// PlayerMouthFollow: the short effect at a figure's mouth while it attacks. RegisterPlayer
// hangs the effect under the figure (its local placement kept, nothing reset); every frame it
// moves onto the figure's mouth. It goes when the figure goes; the effect's template removes
// it once it has played.

#include "engine/core/Ref.h"
#include "foundation/core/CachedComponent.h"

namespace bloomhold {

class Player;

class PlayerMouthFollow : public CachedComponent {
public:
    void RegisterPlayer(Player& player);
    Player* Followed() const { return player_.Get(); }

protected:
    void Update() override;

private:
    engine::Ref<Player> player_;
};

}  // namespace bloomhold
