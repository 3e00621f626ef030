#pragma once
// The four drop spawners, one per kind of drop (see DropSpawnerBase for what they share):
//
//   spawner          drop     template           Spawn's extra        Spawn does
//   BeanSpawner      Bullet   "Prefabs/Bullet"   forced red or not    see below
//   CoinSpawner      Coin     "Prefabs/Coin"     coin value (text)    named after the count, placed, Init(value)
//   BoxSpawner       Box      "Prefabs/Box"      RewardData           Init(reward, x, y)
//   PetCageSpawner   PetCage  "Prefabs/PetCage"  RewardData           Init(reward, x, y)
//
// A bean is made only from mission 1 on (never in the tutorial fights); it is named after the
// count of beans out before it, and it is red when forced, or, once red beans are unlocked, by
// the session's critical chance. A forced red bean always glows; while the red-glow mode is on
// (CheckCreateRedEffect, until CheckDestroyRedEffect) every red bean glows. Each recycle that
// leaves exactly 39 beans sends the tutorial trigger "firstLessBean40" with value 0.
// The coin, box and cage spawners ignore the force. The drop manager has the hero like every box
// and cage it spawns.

#include <array>
#include <string>

#include "battle/beans/Bullet.h"
#include "battle/drops/Box.h"
#include "battle/drops/Coin.h"
#include "battle/drops/DropSpawnerBase.h"
#include "battle/drops/PetCage.h"
#include "foundation/session/RewardData.h"

namespace bloomhold {

class BeanSpawner final : public DropSpawnerBase<BeanSpawner, Bullet, bool> {
public:
    static constexpr int kFewBeansTrigger = 39;
    // Where the six tutorial red beans fall (only their x is used; they start at height 2).
    static constexpr std::array<engine::Vec2, 6> redDropPoints{{
        {-2.18f, -1.83f}, {-1.37f, -1.45f}, {-0.45f, -1.31f}, {0.45f, -1.31f}, {1.37f, -1.45f}, {2.18f, -1.83f}}};

    BeanSpawner() : DropSpawnerBase("Prefabs/Bullet") {}

    Dropable* Spawn(float x, float y, const bool& forcedRed, engine::Vec2 force) override;
    // Six forced red beans along redDropPoints, whatever the caps.
    void Create6RedBullet();
    void CheckCreateRedEffect();
    void CheckDestroyRedEffect();
    bool RedGlowOn() const { return redGlowOn_; }

protected:
    void OnRecycled() override;

private:
    bool redGlowOn_ = false;
};

class CoinSpawner final : public DropSpawnerBase<CoinSpawner, Coin, std::string> {
public:
    CoinSpawner() : DropSpawnerBase("Prefabs/Coin") {}
    Dropable* Spawn(float x, float y, const std::string& value, engine::Vec2 force) override;
};

class BoxSpawner final : public DropSpawnerBase<BoxSpawner, Box, RewardData> {
public:
    BoxSpawner() : DropSpawnerBase("Prefabs/Box") {}
    Dropable* Spawn(float x, float y, const RewardData& reward, engine::Vec2 force) override;
};

class PetCageSpawner final : public DropSpawnerBase<PetCageSpawner, PetCage, RewardData> {
public:
    PetCageSpawner() : DropSpawnerBase("Prefabs/PetCage") {}
    Dropable* Spawn(float x, float y, const RewardData& reward, engine::Vec2 force) override;
};

}  // namespace bloomhold
