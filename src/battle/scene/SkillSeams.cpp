/*
 * Connects the skill and emotion managers to the gun, the drop manager and the pet manager. Every
 * part is looked up separately, so a missing one skips just its own installation.
 */
#include "battle/scene/SkillSeams.h"

#include "battle/drops/DropableManager.h"
#include "battle/emotions/EmotionManager.h"
#include "battle/hero/Gun.h"
#include "battle/pets/PetManager.h"
#include "battle/scene/HeroScene.h"
#include "battle/scene/PetScene.h"
#include "battle/skills/SkillManager.h"
#include "battle/skills/SkillScene.h"

namespace bloomhold {

void InstallSkillSeams(SkillScene& skills, const HeroScene& hero, const PetScene& pets) {
    if (SkillManager* manager = skills.skillManager.Get()) {
        SkillManagerRefs& refs = manager->Refs();
        if (Gun* gun = hero.gun.Get()) refs.heroClones.Install(*gun);
        if (DropableManager* drops = hero.dropableManager.Get()) refs.skillDrops.Install(*drops);
        if (PetManager* petManager = pets.manager.Get()) refs.petSpeedUp.Install(*petManager);
    }
    // Stands outside the skill manager's check, so the mouth seam is filled even when there is no
    // skill manager.
    if (EmotionManager* emotions = skills.emotions.Get())
        if (Gun* gun = hero.gun.Get()) emotions->Refs().heroMouth.Install(*gun);
}

}  // namespace bloomhold
