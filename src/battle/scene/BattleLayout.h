#pragma once
// Where the battle stands in the world (world units, y up, z 0; the desktop draws 100 pixels
// per unit on a 1080 x 1920 reference phone).
//
// Two regions, side by side, each seen by its own camera:
//
//   The field, around the origin. The main camera ("Main Camera", tagged MainCamera) sits at
//   (0, 0), half height 9.6, so it sees x -5.4..5.4 and y -9.6..9.6 over the whole screen
//   and touches turn into field points through it. The UI camera of the UI half has the very
//   same placement, so a UI element's world position (the coin and diamond counters, the
//   magazine) is the field point under it on the screen. The field is x -5.4..5.4, y
//   -6.3..1.5; the strip below -6.3 is left to the banner (150 UI units) and the main
//   screen's tabs above it (170), so a bean never lies under a tab; the part above 1.5 is
//   covered by the zombies' picture. Its outline (EdgeContent's corners, in order, and so the
//   drops' walls) encloses x -5.4..5.4, y -6.3..12.0: the walls reach up behind the picture, above
//   every drop's start, since beans drop in at height 2 and boxes and cages come in on their
//   arcs from the zombies' feet.
//
//   The zombies' region, offset to x 27.6..38.4, y 0.66..8.34. The enemy camera
//   ("EnemyCamera") sits at (33, 4.5), half height 3.84, and draws into the top 40 % of the
//   screen (viewport y 0.6..1.0) at the field's scale, over the main camera's picture.
//   Zombies spawn in the box x 30..34.5, y 2.5..6.5 (a boss at (32.5, 2.5), the hormone
//   zombie at (34.14, 2.5), the kidnap zombie at (30, 4)) and walk left. Four borders tagged
//   "EnemyBorder" (Left x 28.2, Right x 37.8, Up y 7.8, Down y 1.2, in that child order) turn
//   them back toward target points just inside the other borders. Shots aimed with no zombie
//   fly to (38.19, 5.52), just past the Right border at the picture's right edge.
//   A zombie's root is the point its feet stand on; its figure rises from 1.6 units below.

#include "engine/core/Math.h"

namespace bloomhold::battle_layout {

inline constexpr engine::Vec3 kMainCameraPosition{0.0f, 0.0f, -10.0f};
inline constexpr float kMainCameraHalfHeight = 9.6f;

inline constexpr engine::Vec3 kEnemyCameraPosition{33.0f, 4.5f, -10.0f};
inline constexpr float kEnemyViewportY = 0.6f;  // bottom of the zombies' picture on the screen
inline constexpr float kEnemyCameraHalfHeight = kMainCameraHalfHeight * (1.0f - kEnemyViewportY);

inline constexpr float kFieldMinX = -5.4f;
inline constexpr float kFieldMaxX = 5.4f;
inline constexpr float kFieldMinY = -6.3f;
inline constexpr float kFieldMaxY = 1.5f;
inline constexpr float kFieldWallTopY = 12.0f;

inline constexpr float kBorderLeftX = 28.2f;
inline constexpr float kBorderRightX = 37.8f;
inline constexpr float kBorderUpY = 7.8f;
inline constexpr float kBorderDownY = 1.2f;
inline constexpr float kBorderThickness = 0.4f;
inline constexpr float kBorderInset = 0.6f;  // target points lie this far inside their border

// The counters' points when the UI half does not hand its own: the top bar's coin and
// diamond counters on the reference layout.
inline constexpr engine::Vec3 kCoinCounter{-3.0f, 8.8f, 0.0f};
inline constexpr engine::Vec3 kDiamondCounter{1.0f, 8.8f, 0.0f};

// How far below its root a zombie's figure starts its rise.
inline constexpr float kZombieRiseDepth = 1.6f;
inline constexpr float kBossRiseDepth = 3.0f;

}  // namespace bloomhold::battle_layout
