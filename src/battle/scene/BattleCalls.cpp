/*
 * Fills in, on parts that already exist, the links by which they call one another. Each block
 * takes one caller out of the battle, skips it when it is missing, and writes into the caller's
 * own refs. Seams are installed only for answerers that are present, while plain refs are copied
 * across as they are.
 */
#include "battle/scene/BattleCalls.h"

#include "battle/boosts/WatchVideoAddCoinRateManager.h"
#include "battle/controller/GameController.h"
#include "battle/damage/DamageTxtManager.h"
#include "battle/drops/DropableManager.h"
#include "battle/emotions/EmotionManager.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/fly/SpawnMoneyManager.h"
#include "battle/hero/Gun.h"
#include "battle/pets/PetManager.h"
#include "battle/scene/BattleScene.h"
#include "battle/skills/SkillManager.h"

namespace bloomhold {

namespace {

// Passes the component on as the interface the seam asks for. An empty answerer leaves the seam
// untouched, so the caller keeps whatever it had.
template <class I, class C>
void InstallIf(Seam<I>& seam, const engine::Ref<C>& answerer) {
    if (C* present = answerer.Get()) seam.Install(*present);
}

}  // namespace

void ConnectBattleCalls(BattleScene& battle) {
    const engine::Ref<DropableManager>& drops = battle.hero.dropableManager;
    const engine::Ref<PetManager>& pets = battle.pets.manager;
    const engine::Ref<EmotionManager>& emotions = battle.skills.emotions;

    if (GameController* controller = battle.controller.Get()) {
        GameControllerRefs& refs = controller->Refs();
        InstallIf(refs.pets, pets);
        InstallIf(refs.drops, drops);
        InstallIf(refs.emotions, emotions);
        // These are plain refs, not seams, so they are assigned without a check: an empty one
        // overwrites what the controller held.
        refs.skills = battle.skills.skillManager;
        refs.videoBoosts = battle.skills.videoBoosts;
    }
    if (EnemyManager* enemies = battle.enemyManager.Get()) {
        EnemyManagerRefs& refs = enemies->Refs();
        InstallIf(refs.drops, drops);
        InstallIf(refs.damageNumbers, battle.damageNumbers);
        refs.coinFlights = battle.skills.spawnMoney;
        InstallIf(refs.pets, pets);
    }
    if (SkillManager* skills = battle.skills.skillManager.Get()) {
        SkillManagerRefs& refs = skills->Refs();
        InstallIf(refs.drops, drops);
        InstallIf(refs.heroClones, battle.hero.gun);
        InstallIf(refs.skillDrops, drops);
        InstallIf(refs.petSpeedUp, pets);
    }
    // Gun and EmotionManager ask each other, so neither could be handed the other while being
    // built; the link waits until both stand.
    if (EmotionManager* bubbles = emotions.Get()) InstallIf(bubbles->Refs().heroMouth, battle.hero.gun);
    if (Gun* gun = battle.hero.gun.Get()) InstallIf(gun->Refs().emotions, emotions);
    if (DropableManager* dropMaker = drops.Get()) InstallIf(dropMaker->Refs().emotions, emotions);
}

}  // namespace bloomhold
