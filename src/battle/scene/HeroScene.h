#pragma once
// The hero's and the drops' half of the battle scene, built by BuildBattleScene:
//
//   Battle
//     Gun                    the hero (zombies' region, left of the Left border)
//       MainPlayer, ReplicationPlayer1, ReplicationPlayer2   anchors of the three figures
//       Flames, Bombs        parents of the pooled shots and hit effects
//       ReplicationEffect    particles played when the clones come and go
//     Magazine               the clip, on the field where the hero shows on the screen
//       Clip
//     DropableManager        the field's walls and every drop
//       InEdge, OutEdge      the two edge colliders (built from EdgeContent at the first Idle)
//       Dropables            parent of the drops, under the field's sprite mask
//       TurnRedEffect        full-field effect (inactive)
//     FightTouch             world-space canvas over the main camera's view: the touch surface
//       GuideClick           the tutorial hand (inactive)
//
// Object templates (registered by RegisterHeroTemplates):
//   every PlayerInfo.prefabName   Player; child Figure: SkeletonAnimation ("idle" loop 1.2 s,
//                                 "attack" 0.5 s with the event "attack" at 0.25 s, bone
//                                 "mouth" at (0.45, 1.0)), SpriteRenderer ("_FillPhase"), and
//                                 child Upgrade: Animator (trigger "play")
//   Prefabs/Eff/playerZuiEff      PlayerMouthFollow, gone after 0.3 s
//   Prefabs/BulletFlame           BulletFlame, SpriteRenderer, TrailRenderer, FlyAble
//   Prefabs/Eff/BulletBomb, Prefabs/Eff/RedBulletBomb   hit effects
//   Prefabs/Eff/ChangeDisplay     shown when the figures are rebuilt, gone after 1 s
//   Prefabs/Eff/RedBeanGlow       the red bean's glow
//   Prefabs/Bullet                Bullet, dynamic body (continuous at first), circle, DropProtect,
//                                 child Trail (inactive)
//   Prefabs/Coin                  Coin, spinning Animator, masked sprite, body, circle, DropProtect
//   Prefabs/Box, Prefabs/PetCage  Box / PetCage, sprite, PathMove, body, box collider, DropProtect;
//                                 the box with child RedEffect (inactive)
//   Prefabs/Eff/TouchEffect, Prefabs/Eff/HitEffect   the touch surface's effects

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace bloomhold {

class DropableManager;
class FightTouch;
class Gun;
class Magazine;

namespace hero_layout {
// The hero stands at the left of the zombies' region; the clones next to it.
inline constexpr engine::Vec3 kGun{28.1f, 1.6f, 0.0f};
inline constexpr engine::Vec3 kReplica1Offset{-0.15f, 1.3f, 0.0f};
inline constexpr engine::Vec3 kReplica2Offset{0.45f, -0.2f, 0.0f};
// The point of the field under the hero's picture on the screen (through the enemy camera).
inline constexpr engine::Vec3 kMagazineClip{-4.6f, 3.0f, 0.0f};
inline constexpr float kEdgeWidth = 0.5f;
inline constexpr float kBeanRadius = 0.3f;
}  // namespace hero_layout

struct HeroScene {
    engine::Ref<Gun> gun;
    engine::Ref<Magazine> magazine;
    engine::Ref<DropableManager> dropableManager;
    engine::Ref<FightTouch> fightTouch;
    engine::Ref<engine::GameObject> guideClick;
};

// Registers (or replaces) the templates above for the current ConfigTables.
void RegisterHeroTemplates();

// Builds the objects above under `battleRoot` (inactive while the battle is built), touches
// seen through `mainCamera`.
HeroScene BuildHeroScene(engine::GameObject& battleRoot, engine::Camera& mainCamera);

}  // namespace bloomhold
