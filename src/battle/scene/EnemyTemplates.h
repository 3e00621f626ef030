#pragma once
// The zombie object templates, one per EnemyInfo.prefabName of the loaded tables, and the
// death effects their rows name. A zombie template:
//
//   <prefab>                 tag "Enemy"; Enemy, EnemyMove, kinematic Rigidbody2D, walker trigger (box)
//     Display                the visible part, 1.6 below the root (3.0 for a boss)
//       Figure               SkeletonAnimation ("walk" "idle" "attack" "hurt" "died"), renderer
//       SpawnPos, Foot       at the feet; the root stands where SpawnPos ends up after the rise
//       Hit/Hit0..Hit2       where shots land
//       Damage, DiedEffect   where the damage number and the death effect show
//       PosPet               kidnap zombie only: where its pet is carried
//     Mask                   hides the part below the ground line during the rise
//     Shadow                 sprite with an animator ("show", "hide")
//     BloodCanvas            world-space bar with BloodSlider and BloodTxt
//
// Bosses (enemyType 2) are twice the size and rise from deeper.

#include <string>

namespace bloomhold {

// Registers (or replaces) the templates for the current ConfigTables.
void RegisterEnemyTemplates();

// The skeleton durations every zombie template uses, in seconds.
struct ZombieClipLengths {
    float walk = 1.0f;
    float idle = 1.2f;
    float attack = 0.8f;
    float hurt = 0.3f;
    float died = 0.9f;
};
ZombieClipLengths ZombieClips(bool boss);

}  // namespace bloomhold
