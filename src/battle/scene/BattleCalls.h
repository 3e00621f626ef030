#pragma once
// Who answers whom inside the battle. The callers are built before the parts they call (the
// order of creation is the order of every frame pass), so once every part stands the battle's
// builder installs each caller's seams and refs here:
//
//   caller                asks                          answered by
//   GameController        pets, drops, emotions         PetManager, DropableManager, EmotionManager
//                         skills, videoBoosts           SkillManager, WatchVideoAddCoinRateManager
//   EnemyManager (and     drops, damageNumbers,         DropableManager, DamageTxtManager,
//   its zombies)          coinFlights, pets             SpawnMoneyManager, PetManager
//   SkillManager          drops, skillDrops             DropableManager
//                         heroClones, petSpeedUp        Gun, PetManager
//   EmotionManager        heroMouth                     Gun
//   Gun                   emotions                      EmotionManager
//   DropableManager       emotions                      EmotionManager

namespace bloomhold {

struct BattleScene;

// Installs the answerers of `battle` in its callers (parts missing in `battle` are left empty).
void ConnectBattleCalls(BattleScene& battle);

}  // namespace bloomhold
