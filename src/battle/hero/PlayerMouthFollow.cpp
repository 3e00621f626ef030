/*
 * Keeps an attack effect on its figure's mouth, reading the bone's position anew each frame
 * because the animation moves it.
 */
#include "battle/hero/PlayerMouthFollow.h"

#include "battle/hero/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace bloomhold {

void PlayerMouthFollow::RegisterPlayer(Player& player) {
    player_ = &player;
    gameObject().SetParent(&player.gameObject(), engine::Reparent::KeepLocal);
}

void PlayerMouthFollow::Update() {
    // An empty ref leaves the effect where it is.
    if (const Player* player = player_.Get()) transform().SetPosition(player->MouthBonePos());
}

}  // namespace bloomhold
