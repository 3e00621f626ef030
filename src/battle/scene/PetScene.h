#pragma once
// The pets' part of the battle scene, built by BuildBattleScene:
//
//   Battle
//     PetManager             the six slots in a column at the left edge of the zombies' region,
//                            above the hero (slot 1 at the top, drawn behind; slot 6 lowest)
//       Slot1..Slot6         anchors the placed pets become children of
//         Level              world-space badge, child "Text" (the level)
//         Timer              world-space badge, children "Text" (seconds left) and "Image" (fill)
//         Aura               the attack-speed aura (inactive)
//     ScreenBorders          Left, Right, Up, Down: static boxes tagged "ScreenBorder" just
//                            outside the zombies' picture, where pet bullets that keep flying end
//
// Object templates (registered by RegisterPetTemplates) for every PetInfo row:
//   prefabName         Pet; child Body: Animator (triggers "up", "play"), its child Figure:
//                      SkeletonAnimation ("idle" loop 1.0 s, "attack" 0.5 s, bone "mouth" at
//                      (0.3, 0.45)), SpriteRenderer ("_FillPhase"); child Shadow: SpriteRenderer;
//                      child AttackEffect: a one-shot ParticleSystem
//   bulletPrefabName   PetBullet, kinematic Rigidbody2D, trigger CircleCollider2D, SpriteRenderer
//   hitEffectName      PetHitEffect (0.5 s), SpriteRenderer

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace bloomhold {

class PetManager;

namespace pet_layout {
// The column of slots: slot 1 at the top, each next one kSlotStep lower.
inline constexpr engine::Vec3 kSlot1{27.9f, 7.35f, 0.0f};
inline constexpr float kSlotStep = 0.95f;
inline constexpr engine::Vec3 kLevelBadgeOffset{0.0f, 0.75f, 0.0f};
inline constexpr engine::Vec3 kTimerBadgeOffset{0.0f, -0.15f, 0.0f};
// Where the screen borders stand: outside the zombies' picture (x 27.6..38.4, y 0.66..8.34),
// the top one high enough that lobbed bullets come down again first.
inline constexpr float kBorderLeftX = 26.8f;
inline constexpr float kBorderRightX = 39.0f;
inline constexpr float kBorderDownY = 0.2f;
inline constexpr float kBorderUpY = 12.0f;
inline constexpr float kBorderThickness = 0.4f;
// The figure's timing.
inline constexpr float kIdleSeconds = 1.0f;
inline constexpr float kAttackSeconds = 0.5f;
inline constexpr engine::Vec2 kMouthBone{0.3f, 0.45f};
inline constexpr float kBulletRadius = 0.2f;
}  // namespace pet_layout

struct PetScene {
    engine::Ref<PetManager> manager;
    engine::Ref<engine::GameObject> screenBorders;
};

// Registers (or replaces) the templates above for the current ConfigTables.
void RegisterPetTemplates();

// Builds the objects above under `battleRoot` (inactive while the battle is built).
PetScene BuildPetScene(engine::GameObject& battleRoot);

}  // namespace bloomhold
