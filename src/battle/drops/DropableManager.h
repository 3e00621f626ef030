#pragma once
// DropableManager: the single entry for creating, finding and retiring the drops of the fight
// field (beans, coins, gift boxes, pet cages), each kind through its spawner (Spawners.h).
//
// - The first Idle broadcast builds the field's two walls (the outline of EdgeContent and the
//   same pushed out by edgeWidth on each axis, both closed) and fills the field with beans
//   (CreateBullets(80)); from then on one bean drops at a random x every
//   GameSession.GetFillInterval() seconds of game time, in every state.
// - Caps: a batch of beans counts beans and coins together (at most 80), a single bean counts
//   beans only (at most 80), coins at most 20; a batch is cut to the room left, a request with
//   no room makes nothing. The six tutorial red beans ignore the caps. In the tutorial fights
//   (mission below 1) no bean is made at all.
// - Batches are laid out in rows (LayoutPositions): pairs mirrored around x = 0 that widen to
//   the right edge, then a higher row; the spread is kept from one batch to the next.
// - Endless mode: side beans alternate from the left and right markers (thrown towards the
//   middle) every endlessCreatBulletInterval seconds of real time for the run's duration.
// - Release(drop) hands a drop back to its spawner; a drop no spawner holds is ignored.
// It answers the battle's asks for reward beans, refused hits, boxes and cages (IDropMaker) and
// the skill manager's coin batches and the beans' red glow (ISkillDrops), both installed by the
// battle's builder. A box or cage that arrives asks the hero's emotions (refs' emotions) for Like.
// A fight-state listener while enabled; the single instance of its type.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/drops/IDropMaker.h"
#include "battle/drops/ISkillDrops.h"
#include "battle/emotions/IEmotions.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "foundation/core/Seam.h"
#include "foundation/core/SingletonComponent.h"
#include "foundation/fight/IFightStateListener.h"
#include "foundation/session/RewardData.h"

namespace engine {
class EdgeCollider2D;
class GameObject;
}  // namespace engine

namespace bloomhold {

class Dropable;

struct DropableManagerRefs {
    engine::Ref<engine::EdgeCollider2D> inEdgeCollider2D;
    engine::Ref<engine::EdgeCollider2D> outEdgeCollider2D;
    float edgeWidth = 0.5f;
    engine::Ref<engine::GameObject> DropableContent;  // parent of every drop
    engine::Ref<engine::GameObject> TurnRedEffect;    // full-field effect while beans turn red
    Seam<IEmotions> emotions;                         // the hero likes each box and cage
};

class DropableManager : public SingletonComponent<DropableManager>,
                        public IFightStateListener,
                        public IDropMaker,
                        public ISkillDrops {
public:
    static constexpr int kMaxBullets = 80;
    static constexpr int kMaxCoins = 20;
    static constexpr float kDropHeight = 2.0f;

    DropableManager() = default;
    explicit DropableManager(DropableManagerRefs refs) : refs_(std::move(refs)) {}

    // ---- Creating drops.
    void CreateBullets(int count) override;
    void CreateCoins(const std::string& total) override;
    // The bean spawner's red-glow mode on / off.
    void CheckCreateRedEffect() override;
    void CheckDestroyRedEffect() override;
    void CreateBox(const RewardData& reward, engine::Vec3 position) override;
    void CreatPetCage(const RewardData& reward, engine::Vec3 position) override;
    void RandomCreateOneBulllet() override;
    void TryCreateOneBulllet(float x, engine::Vec2 force);
    void TryCreateOneBulllet(float x, float y, engine::Vec2 force);
    void Create6RedBullet();
    void ShowTurnRedEffect(float seconds);
    void EnterEndless(float duration, engine::Ref<engine::GameObject> left, engine::Ref<engine::GameObject> right,
                      std::function<void()> onDone);
    static int GetMaxBullectCount() { return kMaxBullets; }

    // ---- Finding and retiring.
    // The first untouched drop whose pick box holds the point: beans, then coins, boxes, cages.
    bool GetDropable(engine::Vec3 point, Dropable*& drop) const;
    // Hands the drop back to its spawner; false (logged) when no spawner holds it.
    static bool Release(Dropable& drop);
    static int GetBulletCount();
    static int GetCoinCount();

    // ---- Fight-state listener.
    void Idle() override;

    // Points of a batch of n in rows, xStep and yStep apart in units of the random spreads.
    std::vector<engine::Vec2> LayoutPositions(float xStep, float yStep, int n);

    bool EdgesReady() const { return edgesReady_; }
    float LayoutX() const { return layoutX_; }
    void SetLayoutX(float x) { layoutX_ = x; }
    float AutoBulletTimer() const { return autoBulletTimer_; }
    bool NextFromLeft() const { return nextFromLeft_; }
    const DropableManagerRefs& Refs() const { return refs_; }
    // The builder installs the seams to parts built after the drops.
    DropableManagerRefs& Refs() { return refs_; }

protected:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void BuildEdgeColliders();
    void AutoCreateBullet();
    void CreateSideBullet(engine::Ref<engine::GameObject> left, engine::Ref<engine::GameObject> right);
    void HideTurnRedEffect();
    engine::Routine EndlessBulletRoutine(float duration, engine::Ref<engine::GameObject> left,
                                         engine::Ref<engine::GameObject> right);

    DropableManagerRefs refs_;
    float layoutX_ = 0.0f;
    bool edgesReady_ = false;
    bool nextFromLeft_ = true;
    std::function<void()> onEndlessDone_;
    float autoBulletTimer_ = 0.0f;
    std::vector<engine::ScopedSubscription> hooks_;
};

}  // namespace bloomhold
