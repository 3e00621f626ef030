#pragma once
// Gun: the hero. It owns the three hero figures (the main one and the two clones that replace
// it while the Replication skill runs), the queue of loaded beans and the pools of shots and
// hit effects. Every frame (FireLoop) it lets the active figure attack while beans are queued
// and shooting is allowed (state Fighting and a zombie alive); in the tutorial fights (stored
// mission below 1) the main figure attacks by itself every PlayerAutoAtttackInterval seconds,
// with a timer that counts in every state. One bean pays for one attack; each "attack" event of
// a figure turns into one shot (two with the clones, which then share one bean) that flies
// from the mouth to the front zombie. A bean that reaches the magazine while shooting is not
// allowed is not lost: a replacement drops on the field. Loaded beans are private copies of
// their rows and stay queued from one fight to the next. The skill manager reaches it for the
// clones (IHeroClones) and the emotion bubbles for the mouth's position (IHeroMouth), through
// seams the battle's builder installs.
// The single instance of its type; its scene parts are given at construction.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "battle/beans/BulletFlame.h"
#include "battle/emotions/IEmotions.h"
#include "battle/hero/IHeroClones.h"
#include "battle/hero/IHeroMouth.h"
#include "foundation/stores/IHeroFigure.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "foundation/core/Seam.h"
#include "foundation/core/SingletonComponent.h"
#include "foundation/pools/ComponentPool.h"
#include "foundation/pools/SceneObjectPool.h"
#include "foundation/tables/BattleRows.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace bloomhold {

class Bullet;
class Dropable;
class Player;

struct GunRefs {
    std::string bulletFlamePrefab;    // template of a shot
    std::string bulletBombPrefab;     // hit effect of a normal bean
    std::string redBulletBombPrefab;  // hit effect of a red bean
    // Effect shown whenever the figures are rebuilt: a copy of this template under its parent.
    std::string changeDisplayEffect;
    engine::Ref<engine::GameObject> changeDisplayEffectParent;
    engine::Ref<engine::GameObject> flameContent;  // parent of pooled shots
    engine::Ref<engine::GameObject> bombContent;   // parent of pooled hit effects
    engine::Ref<engine::GameObject> mainPlayerTr;
    engine::Ref<engine::GameObject> replicationPlayerTr1;
    engine::Ref<engine::GameObject> replicationPlayerTr2;
    engine::Ref<engine::ParticleSystem> replicationEffect;
    float bulletSpeed = 30.0f;
    float bulletAccletion = 10.0f;
    // The hero's Strong bubble at every upgrade; installed by the battle's builder.
    Seam<IEmotions> emotions;
};

class Gun : public SingletonComponent<Gun>, public IHeroClones, public IHeroMouth, public IHeroFigure {
public:
    static constexpr float kBombSeconds = 0.5f;
    static constexpr float kReplicaScale = 0.8f;

    Gun() = default;
    explicit Gun(GunRefs refs) : refs_(std::move(refs)) {}

    // Rebuilds the three figures for the stored hero "CurPlayerId" (loaded beans stay); also
    // after a rebirth (StoreHooks::heroFigure, installed by the battle's builder).
    void ChangePlayerDisplay() override;
    void Upgrade();
    void Replication() override;
    void CancelReplication() override;
    void Load(Bullet& bean);
    void OnLoadedBullet(Dropable& bean);
    void Shoot(engine::Vec3 mouth, bool keepBean);
    void ReleaseBulletFlame(BulletFlame& flame);

    // The active figure's mouth (the gun's position when it has no figure).
    engine::Vec3 MouthBonePos() const override;
    // The figure that attacks now: the first clone while Replication runs, else the main one.
    Player* ActivePlayer() const;
    Player* MainPlayer() const { return mainPlayer_.Get(); }
    Player* ReplicaPlayer1() const { return replicaPlayer1_.Get(); }
    Player* ReplicaPlayer2() const { return replicaPlayer2_.Get(); }
    const std::deque<BulletInfo>& LoadedBeans() const { return loadedBeans_; }
    float AutoAttackTimer() const { return autoAttackTimer_; }
    bool CanShoot() const;
    const ComponentPool<BulletFlame>& FlamePool() const { return flamePool_; }
    const SceneObjectPool& BombPool() const { return bombPool_; }
    const SceneObjectPool& RedBombPool() const { return redBombPool_; }
    const GunRefs& Refs() const { return refs_; }
    // The builder installs the seams to parts built after the gun.
    GunRefs& Refs() { return refs_; }

protected:
    void Init() override;
    void Start() override;

private:
    engine::Routine FireLoop();
    void FireLoadedBean();
    void AutoAttack();
    void RefreshReplicationDisplay();
    void DestroyPlayers();
    void PlayChangeDisplayEffect();
    void PlayHitEffect(SceneObjectPool& pool, engine::Vec3 position, const char* recycleName);
    BulletFlame* CreateFlame();
    engine::GameObject* CreateBomb();
    engine::GameObject* CreateRedBomb();
    Player* MakeFigure(const std::string& prefab, engine::GameObject* anchor, float scale);

    GunRefs refs_;
    ComponentPool<BulletFlame> flamePool_;
    SceneObjectPool bombPool_;
    SceneObjectPool redBombPool_;
    std::deque<BulletInfo> loadedBeans_;
    engine::Ref<Player> mainPlayer_;
    engine::Ref<Player> replicaPlayer1_;
    engine::Ref<Player> replicaPlayer2_;
    float autoAttackTimer_ = 0.0f;
};

}  // namespace bloomhold
