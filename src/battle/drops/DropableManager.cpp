/*
 * Creates, caps, finds and returns the field's drops, working through four shared spawners that
 * hold the actual objects. Idle builds the wall colliders and tops the field up with beans, which
 * also lets Update start its timed single beans. Batches take their positions from
 * LayoutPositions, while single beans go through TryCreateOneBulllet, which applies the cap and
 * keeps x between the edges. Endless mode runs as a coroutine that throws side beans through that
 * same path and then calls the stored callback. Counts are read from the spawners on each request,
 * so no tally is kept here.
 */
#include "battle/drops/DropableManager.h"

#include <algorithm>

#include "battle/drops/Spawners.h"
#include "battle/field/EdgeContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/fight/FightStateHub.h"
#include "foundation/log/Dbg.h"
#include "foundation/session/GameSession.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold {

namespace {

BeanSpawner& Beans() { return BeanSpawner::Instance(); }
CoinSpawner& Coins() { return CoinSpawner::Instance(); }
BoxSpawner& Boxes() { return BoxSpawner::Instance(); }
PetCageSpawner& Cages() { return PetCageSpawner::Instance(); }

float RandomRange(float a, float b) { return engine::Random::Global().Range(a, b); }

// The field's horizontal bounds (0..0 when no edge component exists).
float MinEdgeX() {
    auto edges = EdgeContent::Instance();
    return edges ? edges->MinEdgeX() : 0.0f;
}
float MaxEdgeX() {
    auto edges = EdgeContent::Instance();
    return edges ? edges->MaxEdgeX() : 0.0f;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Life

void DropableManager::Init() {
    SingletonComponent<DropableManager>::Init();
    if (DropableManager::Instance().Get() != this) return;  // a second copy stays idle
    // The spawners are shared, so only the registered instance may set their parent object; a
    // second copy has returned before this point.
    engine::GameObject* content = refs_.DropableContent.Get();
    Beans().SetContent(content);
    Coins().SetContent(content);
    Boxes().SetContent(content);
    Cages().SetContent(content);
}

void DropableManager::OnEnable() { FightStateHub::Instance().AddListener(*this); }

void DropableManager::OnDisable() {
    if (FightStateHub* hub = FightStateHub::Existing()) hub->RemoveListener(*this);
}

void DropableManager::Update() {
    // Until the walls are built the fill timer does not advance either, so no waiting time is
    // saved up before the first Idle.
    if (edgesReady_) AutoCreateBullet();
}

// Safe to repeat: each call sets the wall points anew, and the bean batch is cut to the room left,
// so a full field gets nothing more.
void DropableManager::Idle() {
    BuildEdgeColliders();
    CreateBullets(kMaxBullets);
}

// ---------------------------------------------------------------------------------------
// Beans

void DropableManager::AutoCreateBullet() {
    // The test comes before the time is added, so a bean drops on the call after the interval is
    // reached. With an interval of 1 s and frames of 0.4 s the timer reads 0.4, 0.8, 1.2, and the
    // fourth call drops one and leaves 0.4.
    if (autoBulletTimer_ >= GameSession::Instance().GetFillInterval()) {
        RandomCreateOneBulllet();
        // The timer restarts even if the cap refused the bean, so a full field does not store up
        // drops for later. Time beyond the interval is discarded.
        autoBulletTimer_ = 0.0f;
    }
    autoBulletTimer_ += engine::Time::DeltaTime();
}

void DropableManager::RandomCreateOneBulllet() { TryCreateOneBulllet(RandomRange(MinEdgeX(), MaxEdgeX()), {}); }

void DropableManager::TryCreateOneBulllet(float x, engine::Vec2 force) { TryCreateOneBulllet(x, kDropHeight, force); }

void DropableManager::TryCreateOneBulllet(float x, float y, engine::Vec2 force) {
    if (GetBulletCount() > kMaxBullets - 1) return;
    // std::clamp needs its low bound to be no greater than its high one, hence the inner max.
    // Without an edge component both bounds are 0 and the bean lands at x = 0.
    x = std::clamp(x, MinEdgeX(), std::max(MinEdgeX(), MaxEdgeX()));
    Beans().Spawn(x, y, false, force);
}

void DropableManager::CreateBullets(int count) {
    const int out = GetBulletCount() + GetCoinCount();
    if (out > kMaxBullets - 1) return;
    // With 70 beans and 5 coins out, a request for 10 is cut to 80 - 75 = 5. The check below also
    // drops a count of zero or less.
    const int n = std::min(kMaxBullets - out, count);
    if (n <= 0) return;
    for (const engine::Vec2& p : LayoutPositions(0.38f, 0.38f, n)) Beans().Spawn(p.x, p.y, false, {});
}

void DropableManager::Create6RedBullet() { Beans().Create6RedBullet(); }

void DropableManager::CheckCreateRedEffect() { Beans().CheckCreateRedEffect(); }

void DropableManager::CheckDestroyRedEffect() { Beans().CheckDestroyRedEffect(); }

// Reads and advances layoutX_, so two equal calls give different points and the next batch carries
// on at the spread this one reached. The column counter and the height start afresh on each call.
std::vector<engine::Vec2> DropableManager::LayoutPositions(float xStep, float yStep, int n) {
    std::vector<engine::Vec2> points;
    if (n > 0) points.reserve(static_cast<std::size_t>(n));
    float y = kDropHeight;
    int c = 0;
    for (int i = 0; i < n; ++i) {
        // An even c goes to +layoutX_, an odd one to -layoutX_, and the spread grows only after an
        // even one. From a spread of 0 with growth of 0.6 each time, x runs 0, -0.6, 0.6, -1.2,
        // 1.2.
        points.push_back({c % 2 == 0 ? layoutX_ : -layoutX_, y});
        ++c;
        if (c % 2 == 1) layoutX_ += RandomRange(1.2f, 2.5f) * xStep;
        // Past the right edge the row ends: the spread restarts near the middle, c returns to 0
        // and y rises. With yStep 0.38 the new row is 0.456 to 0.608 higher.
        if (layoutX_ > MaxEdgeX()) {
            layoutX_ = RandomRange(0.0f, 1.2f) * xStep;
            c = 0;
            y += RandomRange(1.2f, 1.6f) * yStep;
        }
    }
    return points;
}

// ---------------------------------------------------------------------------------------
// Coins, boxes, cages

void DropableManager::CreateCoins(const std::string& total) {
    const int out = GetCoinCount();
    if (out > kMaxCoins - 1) return;
    const int k = kMaxCoins - out;
    // The total is split over the coins made now, not over the cap: with 15 coins out k is 5 and
    // each coin carries a fifth, while an empty field splits it over 20.
    const std::string value = BigNumberUtil::Divide(total, std::to_string(k), "1");
    for (const engine::Vec2& p : LayoutPositions(0.35f, 0.35f, k)) Coins().Spawn(p.x, p.y, value, {});
}

void DropableManager::CreateBox(const RewardData& reward, engine::Vec3 position) {
    // A null result means no box came out, so the hero must not react to it.
    if (Boxes().Spawn(position.x, position.y, reward, {}) == nullptr) return;
    if (IEmotions* emotions = refs_.emotions.Get()) emotions->ShowLike();
}

void DropableManager::CreatPetCage(const RewardData& reward, engine::Vec3 position) {
    if (Cages().Spawn(position.x, position.y, reward, {}) == nullptr) return;
    if (IEmotions* emotions = refs_.emotions.Get()) emotions->ShowLike();
}

// ---------------------------------------------------------------------------------------
// Walls

void DropableManager::BuildEdgeColliders() {
    std::vector<engine::Vec2> inner;
    std::vector<engine::Vec2> outer;
    if (auto edges = EdgeContent::Instance()) inner = edges->EdgePositions();
    const float w = refs_.edgeWidth;
    // Each coordinate moves away from zero on its own axis: with w = 0.5 the point (2, -3) becomes
    // (2.5, -3.5). A coordinate of exactly 0 counts as negative and moves to -0.5.
    for (const engine::Vec2& p : inner) outer.push_back({p.x > 0.0f ? p.x + w : p.x - w, p.y > 0.0f ? p.y + w : p.y - w});
    if (!inner.empty()) {
        // An edge collider is an open line, so the first point is repeated at the end to close the
        // loop. The check guards front(), which is undefined on an empty vector.
        inner.push_back(inner.front());
        outer.push_back(outer.front());
    }
    if (engine::EdgeCollider2D* in = refs_.inEdgeCollider2D.Get()) in->SetPoints(inner);
    if (engine::EdgeCollider2D* out = refs_.outEdgeCollider2D.Get()) out->SetPoints(outer);
    edgesReady_ = true;
}

// ---------------------------------------------------------------------------------------
// Turn-red effect and endless mode

void DropableManager::ShowTurnRedEffect(float seconds) {
    Dbg::Log("show effect");
    if (engine::GameObject* effect = refs_.TurnRedEffect.Get()) effect->SetActive(true);
    Invoke("HideTurnRedEffect", [this] { HideTurnRedEffect(); }, seconds);
}

void DropableManager::HideTurnRedEffect() {
    Dbg::Log("close effect");
    if (engine::GameObject* effect = refs_.TurnRedEffect.Get()) effect->SetActive(false);
}

void DropableManager::EnterEndless(float duration, engine::Ref<engine::GameObject> left,
                                   engine::Ref<engine::GameObject> right, std::function<void()> onDone) {
    onEndlessDone_ = std::move(onDone);
    StartRoutine(EndlessBulletRoutine(duration, std::move(left), std::move(right)));
}

// The markers are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait.
engine::Routine DropableManager::EndlessBulletRoutine(float duration, engine::Ref<engine::GameObject> left,
                                                      engine::Ref<engine::GameObject> right) {
    float remaining = duration;
    while (remaining > 0.0f) {
        CreateSideBullet(left, right);
        // The interval is read again on each turn, and the nominal value is subtracted rather than
        // the time measured. A duration of 1 with an interval of 0.4 gives beans at 1, 0.6 and 0.2
        // remaining, so three beans over about 1.2 s.
        const float interval = ConfigTables::Get().endlessConfig.endlessCreatBulletInterval;
        if (interval > 0.0f) {
            co_await engine::WaitRealSeconds(interval);
            remaining -= interval;
        } else {
            // An interval of 0 or less would never use the run up: one bean a frame instead.
            co_await engine::NextFrame();
            // The floor of 0.001 makes every turn use up some of the run, so the loop ends even if
            // a frame reports no elapsed time.
            remaining -= std::max(engine::Time::UnscaledDeltaTime(), 1e-3f);
        }
    }
    if (onEndlessDone_) {
        // Calling a copy lets the callback start another endless run, which assigns
        // onEndlessDone_, without destroying the function that is still executing.
        std::function<void()> done = onEndlessDone_;
        done();
    }
}

void DropableManager::CreateSideBullet(engine::Ref<engine::GameObject> left, engine::Ref<engine::GameObject> right) {
    const engine::GameObject* l = left.Get();
    const engine::GameObject* r = right.Get();
    if (l == nullptr || r == nullptr) return;
    // The left marker's height serves both sides; only x and the direction of the throw differ.
    const float y = l->transform().Position().y;
    if (nextFromLeft_) TryCreateOneBulllet(l->transform().Position().x, y, {10.0f, -2.0f});
    else TryCreateOneBulllet(r->transform().Position().x, y, {-10.0f, -2.0f});
    // The side changes even when the cap refused the bean, but not when a marker is gone, since
    // that returns earlier.
    nextFromLeft_ = !nextFromLeft_;
}

// ---------------------------------------------------------------------------------------
// Finding and retiring

bool DropableManager::GetDropable(engine::Vec3 point, Dropable*& drop) const {
    return Beans().TryPickAt(point, drop) || Coins().TryPickAt(point, drop) || Boxes().TryPickAt(point, drop) ||
           Cages().TryPickAt(point, drop);
}

bool DropableManager::Release(Dropable& drop) {
    bool taken = false;
    // The concrete type picks the spawner. A drop of another type, or one its spawner refuses,
    // leaves taken false and is logged.
    if (dynamic_cast<Bullet*>(&drop) != nullptr) taken = Beans().TryRecycle(drop);
    else if (dynamic_cast<Coin*>(&drop) != nullptr) taken = Coins().TryRecycle(drop);
    else if (dynamic_cast<Box*>(&drop) != nullptr) taken = Boxes().TryRecycle(drop);
    else if (dynamic_cast<PetCage*>(&drop) != nullptr) taken = Cages().TryRecycle(drop);
    if (!taken) Dbg::LogWarningFormat("a drop that is not out was released: {0}", drop.gameObject().Name());
    return taken;
}

int DropableManager::GetBulletCount() { return Beans().Count(); }

int DropableManager::GetCoinCount() { return Coins().Count(); }

}  // namespace bloomhold
