#pragma once
// The battle-side parts of the currency fly-ins, built in code:
//
//   SpawnMoneyManager        SpawnMoneyManager and the burst settings (SpawnMoney)
//   CoinHighlight, DiamondHighlight, StarHighlight   the counters' highlights (inactive),
//                            over the counters' points
//
// Template registered: "Prefabs/Eff/CoinIcon", a coin icon flipping through its frames.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace bloomhold {

class SpawnMoneyManager;

inline constexpr const char* kCoinIconTemplate = "Prefabs/Eff/CoinIcon";

void RegisterFlyInTemplates();

// `coinCounter`: where the coin icons land; the three highlights sit over the given points.
engine::Ref<SpawnMoneyManager> BuildFlyIns(engine::GameObject& parent, engine::Ref<engine::GameObject> coinCounter,
                                           engine::Vec3 coinPoint, engine::Vec3 diamondPoint, engine::Vec3 starPoint);

}  // namespace bloomhold
