/*
 * Fires the hero's beans and manages the figures that fire them. Tapped beans are copied into a
 * queue; the fire loop asks a figure to attack, and the figure calls back into Shoot, which takes
 * the bean and launches a pooled flame at the front enemy. A released flame returns to its pool
 * and may leave a pooled hit effect behind. One main figure and two replicas are built together,
 * and the session's replication flag decides which are shown and which one attacks.
 */
#include "battle/hero/Gun.h"

#include <exception>

#include "battle/beans/Bullet.h"
#include "battle/beans/BulletFlame.h"
#include "battle/beans/Magazine.h"
#include "battle/controller/GameController.h"
#include "battle/drops/DropableManager.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hero/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/ResourceLoader.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold {

namespace {

// Falls back to a default row with id 1 when the table has none, so Shoot always has a row to
// fire.
BulletInfo NormalBeanRow() {
    if (const BulletInfo* row = ConfigTables::Get().bulletInfos.Find(1)) return *row;
    BulletInfo fallback;
    fallback.id = 1;
    return fallback;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Start-up

void Gun::Init() {
    SingletonComponent<Gun>::Init();
}

// The loop starts last because firing needs the flame pool's creator and a figure to be in place.
void Gun::Start() {
    flamePool_.Init([this] { return CreateFlame(); });
    bombPool_.creator = [this] { return CreateBomb(); };
    redBombPool_.creator = [this] { return CreateRedBomb(); };
    ChangePlayerDisplay();
    StartRoutine(FireLoop());
}

// Returns nullptr when the template gives no object or the copy carries no BulletFlame, and Shoot
// then fires nothing.
BulletFlame* Gun::CreateFlame() {
    engine::GameObject* copy = engine::Instantiate(refs_.bulletFlamePrefab, refs_.flameContent.Get());
    if (copy == nullptr) return nullptr;
    copy->SetActive(true);
    return copy->GetComponent<BulletFlame>();
}

engine::GameObject* Gun::CreateBomb() { return engine::Instantiate(refs_.bulletBombPrefab, refs_.bombContent.Get()); }

engine::GameObject* Gun::CreateRedBomb() { return engine::Instantiate(refs_.redBulletBombPrefab, refs_.bombContent.Get()); }

// ---------------------------------------------------------------------------------------
// Firing

engine::Routine Gun::FireLoop() {
    while (true) {
        // Below mission 1 the hero attacks on a timer and needs no beans. From mission 1 on, a
        // queued bean is needed to trigger an attack.
        if (PlayerProgress::Instance().CurMission.GetValue() < 1) AutoAttack();
        else if (!loadedBeans_.empty()) FireLoadedBean();
        co_await engine::NextFrame();
    }
}

bool Gun::CanShoot() const {
    if (GetGameStateValue() != GameState::Fighting) return false;
    auto enemies = EnemyManager::Instance();
    return enemies && enemies->HasEnemy();
}

// Only asks for the attack; the bean stays queued until the figure calls Shoot.
void Gun::FireLoadedBean() {
    if (!CanShoot()) return;
    if (Player* figure = ActivePlayer()) figure->Attack();
}

void Gun::AutoAttack() {
    // Time is counted even while shooting is not possible. With an interval of 1 second, an enemy
    // that appears after 3 idle seconds is attacked in that same frame.
    autoAttackTimer_ += engine::Time::DeltaTime();
    if (!CanShoot()) return;
    auto controller = GameController::Instance();
    if (!controller || autoAttackTimer_ <= controller->PlayerAutoAtttackInterval) return;
    autoAttackTimer_ = 0.0f;
    if (Player* figure = mainPlayer_.Get()) figure->Attack();
}

// Launches one flame from the given mouth position. An empty queue yields the normal bean, which
// is how the timed attacks get their shot. With keepBean the front bean is fired but stays queued
// for a later shot.
void Gun::Shoot(engine::Vec3 mouth, bool keepBean) {
    BulletInfo row;
    if (loadedBeans_.empty()) {
        row = NormalBeanRow();
    } else if (keepBean) {
        row = loadedBeans_.front();
    } else {
        // The row must be copied before pop_front, which destroys the element it refers to.
        row = loadedBeans_.front();
        loadedBeans_.pop_front();
    }
    BulletFlame* flame = flamePool_.Get();
    if (flame == nullptr) return;  // logged by the pool
    flame->transform().SetPosition(mouth);
    const engine::Vec3 target = EnemyManager::Instance()->GetFrontEnemyPos();
    flame->ShootToEnemy(target, row, refs_.bulletSpeed, refs_.bulletAccletion);
}

void Gun::ReleaseBulletFlame(BulletFlame& flame) {
    flamePool_.Release(&flame);
    flame.Release();
    const engine::Vec3 position = flame.transform().Position();
    // Ids other than 1 and 2 are recycled without a hit effect.
    if (flame.BulletId() == 1) PlayHitEffect(bombPool_, position, "RecycleBomb");
    else if (flame.BulletId() == 2) PlayHitEffect(redBombPool_, position, "RecycleRedBomb");
}

void Gun::PlayHitEffect(SceneObjectPool& pool, engine::Vec3 position, const char* recycleName) {
    engine::GameObject* bomb = pool.Get();
    if (bomb == nullptr) return;
    bomb->transform().SetPosition(position);
    // Held as a reference, not a pointer, because the effect may be destroyed before kBombSeconds
    // have passed; then there is nothing to give back.
    const engine::Ref<engine::GameObject> held(bomb);
    Invoke(recycleName, [&pool, held] {
        if (engine::GameObject* effect = held.Get()) pool.Release(effect);
    }, kBombSeconds);
}

void Gun::Load(Bullet& bean) { Magazine::Instance()->Load(bean); }

void Gun::OnLoadedBullet(Dropable& bean) {
    // The queue holds no more beans than the field may: a tap faster than the hero fires puts
    // the bean back on the field instead of growing the queue without end.
    const bool room = loadedBeans_.size() < static_cast<std::size_t>(DropableManager::GetMaxBullectCount());
    // With a limit of 20, a queue of 19 takes the bean and a queue of 20 refuses it. A refused
    // bean is replaced by a new random one, not by the same kind.
    if (CanShoot() && room) {
        if (const auto* loaded = dynamic_cast<const Bullet*>(&bean)) loadedBeans_.push_back(loaded->Info());
    } else {
        DropableManager::Instance()->RandomCreateOneBulllet();
    }
    // Comes last because Info() is read from the bean above. The tapped object is given up whether
    // or not it was loaded.
    DropableManager::Release(bean);
}

// ---------------------------------------------------------------------------------------
// Figures

Player* Gun::ActivePlayer() const {
    return GameSession::Instance().isReplicationActive ? replicaPlayer1_.Get() : mainPlayer_.Get();
}

// Falls back to the gun's own position when there is no active figure, for instance after a hero
// id without a table row.
engine::Vec3 Gun::MouthBonePos() const {
    if (const Player* figure = ActivePlayer()) return figure->MouthBonePos();
    return transform().Position();
}

// Spawns a figure under its anchor. A failed spawn and a template without a Player both give
// nullptr, so callers must check the result.
Player* Gun::MakeFigure(const std::string& prefab, engine::GameObject* anchor, float scale) {
    Player* figure = nullptr;
    try {
        figure = ResourceLoader::Spawn<Player>(prefab, false, anchor);
    } catch (const std::exception&) {
        return nullptr;  // logged by the loader
    }
    if (figure == nullptr) {
        Dbg::LogErrorFormat("hero template {0} has no Player", prefab);
        return nullptr;
    }
    figure->gameObject().SetParentAndReset(anchor);
    // Set after the reparenting, so that the reset there cannot undo the scale.
    figure->transform().SetLocalScale({scale, scale, scale});
    return figure;
}

// Rebuilds all three figures for the current hero. The old ones go first, so a missing table row
// leaves the gun with no figures, a state the other methods check for.
void Gun::ChangePlayerDisplay() {
    DestroyPlayers();
    const std::int32_t heroId = PlayerProgress::Instance().CurPlayerId.GetValue();
    const PlayerInfo* row = ConfigTables::Get().playerInfos.Find(heroId);
    if (row == nullptr) {
        Dbg::LogErrorFormat("no PlayerInfo row for hero {0}", heroId);
        return;
    }
    // The callback holds a reference instead of a bare this, so a figure that outlives the gun
    // calls into nothing.
    const engine::Ref<Gun> self(this);
    auto shoot = [self](engine::Vec3 mouth, bool keepBean) {
        if (Gun* gun = self.Get()) gun->Shoot(mouth, keepBean);
    };
    mainPlayer_ = MakeFigure(row->prefabName, refs_.mainPlayerTr.Get(), 1.0f);
    if (Player* figure = mainPlayer_.Get()) figure->Init(shoot);
    replicaPlayer1_ = MakeFigure(row->prefabName, refs_.replicationPlayerTr1.Get(), kReplicaScale);
    if (Player* figure = replicaPlayer1_.Get()) figure->Init(shoot);
    // The second replica gets no shoot callback. It is registered with the first one below
    // instead.
    replicaPlayer2_ = MakeFigure(row->prefabName, refs_.replicationPlayerTr2.Get(), kReplicaScale);
    // The replication flag lives in the session, so a hero change during replication shows the new
    // replicas at once.
    RefreshReplicationDisplay();
    if (Player* first = replicaPlayer1_.Get())
        if (Player* second = replicaPlayer2_.Get()) first->RegisterReplicationPlayer(*second);
    PlayChangeDisplayEffect();
}

void Gun::DestroyPlayers() {
    for (engine::Ref<Player>* figure : {&mainPlayer_, &replicaPlayer1_, &replicaPlayer2_}) {
        if (Player* p = figure->Get()) engine::Destroy(&p->gameObject());
        // Emptied by hand, so no later call can reach a figure that is on its way out.
        figure->Reset();
    }
}

// Shows either the main figure or both replicas, matching the choice ActivePlayer makes from the
// same flag.
void Gun::RefreshReplicationDisplay() {
    const bool clones = GameSession::Instance().isReplicationActive;
    if (Player* figure = mainPlayer_.Get()) figure->gameObject().SetActive(!clones);
    if (Player* figure = replicaPlayer1_.Get()) figure->gameObject().SetActive(clones);
    if (Player* figure = replicaPlayer2_.Get()) figure->gameObject().SetActive(clones);
}

void Gun::PlayChangeDisplayEffect() {
    if (refs_.changeDisplayEffect.empty()) return;
    engine::GameObject* parent = refs_.changeDisplayEffectParent.Get();
    if (engine::GameObject* copy = engine::Instantiate(refs_.changeDisplayEffect, parent)) copy->SetActive(true);
}

void Gun::Upgrade() {
    if (Player* figure = ActivePlayer()) figure->PlayUpgradeAni();
    if (IEmotions* emotions = refs_.emotions.Get()) emotions->ShowStrong();
}

void Gun::Replication() {
    // The flag must change before the refresh, which reads it to choose the visible figures.
    // CancelReplication keeps the same order.
    GameSession::Instance().isReplicationActive = true;
    if (engine::ParticleSystem* effect = refs_.replicationEffect.Get()) effect->Play(true);
    RefreshReplicationDisplay();
}

void Gun::CancelReplication() {
    GameSession::Instance().isReplicationActive = false;
    if (engine::ParticleSystem* effect = refs_.replicationEffect.Get()) effect->Play(true);
    RefreshReplicationDisplay();
}

}  // namespace bloomhold
