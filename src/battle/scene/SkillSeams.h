#pragma once
// The seams the skills and the emotion bubbles ask through, filled with the parts of the battle
// built beside them: the gun (the Replication clones, the hero's mouth), the drop manager (the
// coins and the beans' red glow) and the pet manager (the attack-speed aura).

namespace bloomhold {

struct HeroScene;
struct PetScene;
struct SkillScene;

// Installs `hero`'s gun and drops and `pets`' manager in the seams of `skills`' skill manager
// and emotion manager; a part missing from a scene leaves its seam as it was.
void InstallSkillSeams(SkillScene& skills, const HeroScene& hero, const PetScene& pets);

}  // namespace bloomhold
