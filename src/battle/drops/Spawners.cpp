/*
 * Takes drops from the spawners' item stock and prepares them for the field, returning null when
 * none can be had. Beans need the most work: a mission check, the choice of colour, a table row
 * and the glow. The glow mode is a flag on the bean spawner, applied to the beans already out and
 * then read by each later Spawn.
 */
#include "battle/drops/Spawners.h"

#include "battle/hooks/BattleHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "foundation/log/Dbg.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold {

namespace {

bool RedBeansUnlocked() { return GuideProgress::Instance().IsRedBeanUnlocked(); }

}  // namespace

// ---------------------------------------------------------------------------------------
// Beans

Dropable* BeanSpawner::Spawn(float x, float y, const bool& forcedRed, engine::Vec2 force) {
    if (PlayerProgress::Instance().CurMission.GetValue() < 1) return nullptr;
    // Counted before TakeItem, so the new bean is not included and the first one out is named "0".
    const int before = Count();
    Bullet* bean = TakeItem();
    if (bean == nullptr) return nullptr;
    bean->gameObject().SetName(std::to_string(before));
    // A forced bean skips both the unlock check and the random draw. Otherwise a chance of 0.2
    // turns a draw of 0.15 red and leaves one of 0.5 ordinary.
    const bool red =
        forcedRed || (RedBeansUnlocked() && engine::Random::Global().Value() <= GameSession::Instance().GetCriticalChance());
    const BulletInfo* row = ConfigTables::Get().bulletInfos.Find(red ? 2 : 1);
    if (row == nullptr) {
        Dbg::LogErrorFormat("no BulletInfo row {0}", red ? 2 : 1);
        // The bean has already been taken, so it must be handed back here or it would stay out
        // without ever being initialised.
        TryRecycle(*bean);
        return nullptr;
    }
    bean->Init(*row, x, y, force);
    // A forced bean glows whatever the mode. For the rest the mode decides, and the call is made
    // without testing the colour here.
    if (forcedRed) bean->CreateRedEffect();
    else if (redGlowOn_) bean->CheckCreateRedEffect();
    return bean;
}

void BeanSpawner::Create6RedBullet() {
    // Goes straight to Spawn, where no cap is checked, though the mission check still applies. The
    // first bean starts at (-2.18, 2.0).
    for (const engine::Vec2& point : redDropPoints) Spawn(point.x, 2.0f, true, {});
}

void BeanSpawner::CheckCreateRedEffect() {
    Dbg::LogError("CheckCreateRedEffect");
    for (Bullet* bean : ActiveItems()) bean->CheckCreateRedEffect();
    redGlowOn_ = true;
}

void BeanSpawner::CheckDestroyRedEffect() {
    for (Bullet* bean : ActiveItems()) bean->CheckDestroyRedEffect();
    redGlowOn_ = false;
}

void BeanSpawner::OnRecycled() {
    // The test is for equality, so going from 40 to 39 fires it and going from 39 to 38 does not.
    // It fires again if the count climbs and returns to 39.
    if (Count() == kFewBeansTrigger) BattleHooks::Instance().CheckGuideTrigger("firstLessBean40", 0);
}

// ---------------------------------------------------------------------------------------
// Coins, boxes, cages

Dropable* CoinSpawner::Spawn(float x, float y, const std::string& value, engine::Vec2 force) {
    (void)force;
    const int before = Count();
    Coin* coin = TakeItem();
    if (coin == nullptr) return nullptr;
    coin->gameObject().SetName(std::to_string(before));
    coin->transform().SetPosition({x, y, 0.0f});
    coin->Init(value);
    return coin;
}

Dropable* BoxSpawner::Spawn(float x, float y, const RewardData& reward, engine::Vec2 force) {
    (void)force;
    Box* box = TakeItem();
    if (box == nullptr) return nullptr;
    box->Init(reward, x, y);
    return box;
}

Dropable* PetCageSpawner::Spawn(float x, float y, const RewardData& reward, engine::Vec2 force) {
    (void)force;
    PetCage* cage = TakeItem();
    if (cage == nullptr) return nullptr;
    cage->Init(reward, x, y);
    return cage;
}

}  // namespace bloomhold
