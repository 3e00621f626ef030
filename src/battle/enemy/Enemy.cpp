/*
 * Runs one zombie from spawn to pool. Init resets its state and starts SpawnCo, which lifts the
 * figure out of the ground and then calls Walk. SubDamage takes hits off blood_ and at zero calls
 * Die, which tells the manager, starts the death animation and drops the rewards. The end of that
 * animation arrives in OnAnimationComplete, which reports to the manager, and the manager then
 * calls Release. Delayed steps are named invokes, so a repeat can replace the pending one and
 * Release can cancel them all.
 */
#include "battle/enemy/Enemy.h"

#include "UIFrameWork/scene/NullSafe.h"
#include "battle/controller/GameController.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/fly/SpawnMoneyManager.h"
#include "battle/enemy/EnemyMove.h"
#include "battle/hooks/BattleHooks.h"
#include "battle/hooks/BattleSound.h"
#include "battle/util/ProfileScope.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/ResourceLoader.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/util/DateRandomUtil.h"

namespace bloomhold {

namespace {

using null_safe::SetShown;
using BN = BigNumberUtil;

// Tracks are layered: hurt and died play over the walk track without replacing what runs there.
// Attack and idle share track 0 with the walk and do replace it.
constexpr int kWalkTrack = 0;
constexpr int kHurtTrack = 1;
constexpr int kDiedTrack = 2;
constexpr float kFrostSeconds = 2.0f;
constexpr float kFrostRate = 0.5f;
constexpr double kBossEndDelay = 1.0;
constexpr double kDiedEffectSeconds = 2.5;

BattleHooks& Hooks() { return BattleHooks::Instance(); }

// A missing part yields the caller's fallback, so optional anchors need no check of their own at
// each use.
engine::Vec3 PositionOr(const engine::Ref<engine::GameObject>& object, engine::Vec3 fallback) {
    const engine::GameObject* o = object.Get();
    return o != nullptr ? o->transform().Position() : fallback;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Spawn, rise and walk

void Enemy::Init(std::int32_t enemyId, const std::string& hp, bool isBoss, engine::Vec3 point, const EnemyInfo& enemyInfo,
                 const std::string& coins) {
    ProfileScope sample("Enemy:Hit");
    coinReward_ = coins;
    // Physics stays off until Walk, so the body is not simulated while the figure rises.
    SetPhysics(false);
    gameObject().SetActive(true);
    SetShown(refs_.bloodCanvas, false);
    // Dropping any earlier subscription first keeps one listener per use; with two, each finished
    // animation would be handled twice.
    completeListener_.Cancel();
    if (engine::SkeletonAnimation* skeleton = Skeleton())
        completeListener_ = skeleton->OnComplete.Subscribe(*this, [this](const engine::TrackEntry& e) { OnAnimationComplete(e); });

    engine::GameObject& display = *refs_.displayTr;
    // Done on the first Init alone, because these values describe the untouched template. On reuse
    // the renderer may still carry an order set by ReOrder, and reading it then would let the base
    // creep upward.
    if (!isInitialized_) {
        isInitialized_ = true;
        if (engine::SkeletonAnimation* skeleton = Skeleton()) meshRenderer_ = skeleton->GetComponent<engine::Renderer>();
        if (engine::Renderer* renderer = meshRenderer_.Get()) baseSortingOrder_ = renderer->SortingOrder();
        engine::GameObject& anchor = scene().CreateObject("bloodPos", &display);
        anchor.transform().SetPosition(PositionOr(refs_.bloodCanvas, display.transform().Position()));
        bloodPosTr_ = &anchor;
        // The root is later placed at point minus this offset, so the feet end up at point. The
        // display's local y is taken out because the figure starts lowered by that much: with a
        // display y of -2 and spawnPos at the display's origin, the offset's y is -2 - (-2) = 0.
        spawnOffset_ = PositionOr(refs_.spawnPos, transform().Position()) - transform().Position();
        spawnOffset_.y -= display.transform().LocalPosition().y;
    }
    SetSortingOrders(baseSortingOrder_);

    enemyId_ = enemyId;
    blood_ = hp;
    maxBlood_ = hp;
    isBoss_ = isBoss;
    enemyInfo_ = enemyInfo;
    // Needs meshRenderer_, which the first-use block above looks up; without a renderer no colour
    // is applied.
    RefreshColor();
    RefreshBloodBar();
    transform().SetPosition(point - spawnOffset_);
    riseDuration_ = isBoss ? 1.5f : 0.5f;
    if (EnemyMove* move = refs_.enemyMove.Get()) {
        move->SetDirection();
        move->Rotate();
    }
    StartRoutine(SpawnCo());
}

// Moves the display from its lowered start to local y 0 over riseDuration_. With a start of -2, so
// a distance of 2, and a duration of 0.5 s, the figure stands at -2 + 0.25 * 2 / 0.5 = -1 after
// 0.25 s.
engine::Routine Enemy::SpawnCo() {
    engine::Transform& display = refs_.displayTr->transform();
    {
        ProfileScope sample("Enemy:SpawnCo");
        rising_ = true;
        if (engine::SpriteRenderer* shadow = refs_.shadowSprite.Get()) shadow->SetEnabled(false);
        if (engine::SpriteMask* mask = refs_.mask.Get()) {
            const int order = meshRenderer_ ? meshRenderer_->SortingOrder() : baseSortingOrder_;
            mask->SetFrontSortingOrder(order + 1);
            mask->SetBackSortingOrder(order);
            mask->SetEnabled(true);
        }
        displayStartPos_ = display.LocalPosition();
        riseElapsed_ = 0.0f;
        riseDistance_ = -displayStartPos_.y;
    }
    while (riseElapsed_ < riseDuration_) {
        co_await engine::EndOfFrame();
        // No time is added while the guide runs, so the rise pauses and later goes on from the
        // same height.
        if (Hooks().IsGuiding()) continue;
        ProfileScope setY("Enemy:SpawnCo.SetLocalY");
        riseElapsed_ += engine::Time::DeltaTime();
        engine::Vec3 p = display.LocalPosition();
        p.y = displayStartPos_.y + riseElapsed_ * riseDistance_ / riseDuration_;
        display.SetLocalPosition(p);
    }
    rising_ = false;
    // Set before the death check below, so a boss killed while rising still ends the spawn phase
    // that HasEnemy waits for.
    if (isBoss_) EnemyManager::Instance()->IsSpawnEnded = true;
    // The last step can overshoot the duration, so the height is set to exactly 0.
    display.SetLocalPosition({displayStartPos_.x, 0.0f, displayStartPos_.z});
    if (engine::SpriteMask* mask = refs_.mask.Get()) mask->SetEnabled(false);
    // Killed while rising: it neither shows its bar again nor walks (the walk's desync would
    // also jump its death animation to the end).
    if (IsDeath()) co_return;
    SetShown(refs_.bloodCanvas, !GameController::IsBossMission());
    if (engine::SpriteRenderer* shadow = refs_.shadowSprite.Get()) shadow->SetEnabled(true);
    if (engine::Animator* shadowAni = refs_.shadowAni.Get()) shadowAni->SetTrigger("show");
    Walk();
}

void Enemy::Walk() {
    ProfileScope sample("Enemy:Walk");
    SetPhysics(true);
    if (EnemyMove* move = refs_.enemyMove.Get()) move->Walk();
    if (engine::SkeletonAnimation* skeleton = Skeleton()) {
        skeleton->SetAnimation(kWalkTrack, "walk", true);
        // Zombies of one wave do not step in time.
        skeleton->Advance(engine::Random::Global().Range(0.0f, 10.0f));
    }
}

void Enemy::SetPhysics(bool on) {
    if (engine::Rigidbody2D* body = refs_.rigidbody2D.Get()) body->SetSimulated(on);
}

// ---------------------------------------------------------------------------------------
// Hits, freeze and stop

std::string Enemy::SubDamage(const std::string& damage, DamageType damageType) {
    ProfileScope sample("Enemy:SubDamage");
    // A hit takes no more than is left: 50 damage on 30 hit points gives a loss of 30 and leaves
    // 0. The manager subtracts the returned loss from the wave's total, so the cap keeps the
    // surplus out of that sum too.
    const std::string loss = BN::GreaterOrEqual(damage, blood_) ? blood_ : damage;
    blood_ = BN::Subtract(blood_, loss);
    RefreshBloodBar();
    if (IsDeath()) {
        Die();
        SetShown(refs_.bloodCanvas, false);
    } else {
        if (engine::SkeletonAnimation* skeleton = Skeleton()) skeleton->SetAnimation(kHurtTrack, "hurt", false);
        Flash();
    }
    const int order = meshRenderer_ ? meshRenderer_->SortingOrder() : baseSortingOrder_;
    // Without a manager or a number display the hit still counts; it just shows no number.
    if (IDamageNumbers* numbers = manager_ ? manager_->Refs().damageNumbers.Get() : nullptr)
        numbers->ShowDamage(loss, PositionOr(refs_.damageTr, transform().Position()), order, damageType);
    return loss;
}

void Enemy::Frost() {
    // On boss missions speedRate_ is left alone, so neither Speed nor the colour chosen by
    // RefreshColor reacts to the freeze.
    if (!GameController::IsBossMission()) speedRate_ = kFrostRate;
    if (engine::SkeletonAnimation* skeleton = Skeleton()) skeleton->SetTimeScale(kFrostRate);
    // The pending thaw is cancelled first, or an earlier freeze would cut this one short: frozen
    // at 0 s and again at 1.5 s, the zombie thaws at 3.5 s, not at 2 s.
    CancelInvoke("Unfrost");
    Invoke("Unfrost", [this] { Unfrost(); }, kFrostSeconds);
    RefreshColor();
}

void Enemy::Unfrost() {
    speedRate_ = 1.0f;
    if (engine::SkeletonAnimation* skeleton = Skeleton()) skeleton->SetTimeScale(1.0f);
    RefreshColor();
}

// A time scale of 0 holds the figure in its current pose, while the separate Stop call ends the
// movement.
void Enemy::StopMove() {
    isStopped_ = true;
    if (engine::SkeletonAnimation* skeleton = Skeleton()) {
        savedTimeScale_ = skeleton->TimeScale();
        skeleton->SetTimeScale(0.0f);
    }
    if (EnemyMove* move = refs_.enemyMove.Get()) move->Stop();
}

void Enemy::ResumeMove() {
    // A second resume changes nothing (the walk would otherwise run twice).
    if (!isStopped_) return;
    isStopped_ = false;
    if (engine::SkeletonAnimation* skeleton = Skeleton()) skeleton->SetTimeScale(savedTimeScale_);
    if (EnemyMove* move = refs_.enemyMove.Get()) move->Walk();
    // Held after a lost fight, it stood in its attack pose: it walks on with the walk.
    if (engine::SkeletonAnimation* skeleton = Skeleton(); skeleton != nullptr && skeleton->CurrentAnimation(kWalkTrack) == "attack")
        skeleton->SetAnimation(kWalkTrack, "walk", true);
}

// Not looped, so it completes, and OnAnimationComplete then stops the movement.
void Enemy::PlayAttackAni() {
    if (engine::SkeletonAnimation* skeleton = Skeleton()) skeleton->SetAnimation(kWalkTrack, "attack", false);
}

void Enemy::PlayIdleAni() {
    if (engine::SkeletonAnimation* skeleton = Skeleton()) skeleton->SetAnimation(kWalkTrack, "idle", true);
}

// Counts from the template's order, not the current one, so the manager can call it every frame
// without the value growing: base 10 and index 2 give 12 each time.
void Enemy::ReOrder(int index) { SetSortingOrders(baseSortingOrder_ + index); }

// The mask's range moves together with the figure, because a range left at the old order would no
// longer match the figure it has to cut off at the ground.
void Enemy::SetSortingOrders(int rendererOrder) {
    if (engine::Renderer* renderer = meshRenderer_.Get()) renderer->SetSortingOrder(rendererOrder);
    if (engine::GameObject* bar = refs_.bloodCanvas.Get())
        if (auto* canvas = bar->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(rendererOrder);
    if (engine::SpriteRenderer* shadow = refs_.shadowSprite.Get()) shadow->SetSortingOrder(rendererOrder);
    if (engine::SpriteMask* mask = refs_.mask.Get()) {
        mask->SetFrontSortingOrder(rendererOrder + 1);
        mask->SetBackSortingOrder(rendererOrder);
    }
}

void Enemy::Rotate(float angle) {
    if (engine::GameObject* display = refs_.displayTr.Get()) {
        engine::Vec3 euler = display->transform().LocalEulerAngles();
        euler.y = angle;
        display->transform().SetLocalEulerAngles(euler);
    }
    // The anchor is a child of the display and turns with it, so its position is read after the
    // new rotation is set.
    if (engine::GameObject* bar = refs_.bloodCanvas.Get())
        if (engine::GameObject* anchor = bloodPosTr_.Get()) bar->transform().SetPosition(anchor->transform().Position());
}

// ---------------------------------------------------------------------------------------
// Looks

void Enemy::RefreshBloodBar() {
    if (GameController::IsBossMission()) return;
    if (engine::Text* text = refs_.bloodTxt.Get()) text->SetText(blood_);
    if (engine::Slider* slider = refs_.bloodSlider.Get()) {
        // Multiplying by 100 before dividing keeps small shares from being lost if the division
        // drops fractions: 30 of 120 gives 3000 / 120 = 25. A maximum of 0 skips the division
        // altogether.
        const std::string percent = maxBlood_ == "0" ? "1" : BN::Divide(BN::Multiply(blood_, "100"), maxBlood_, "1");
        slider->SetValue(std::stof(percent));
    }
}

// Derives the colour from speedRate_, so callers change the rate first. The end of a hit flash
// also comes through here, which returns a frozen zombie to its frost colour and not to the normal
// one.
void Enemy::RefreshColor() {
    if (speedRate_ < 1.0f)
        ApplyColor(refs_.frostColor, 0.5f);
    else
        ApplyColor(refs_.normalColor, 0.0f);
}

void Enemy::ApplyColor(engine::Color color, float phase) {
    engine::Renderer* renderer = meshRenderer_.Get();
    if (renderer == nullptr) return;
    renderer->Properties().SetColor("_FillColor", color);
    renderer->Properties().SetFloat("_FillPhase", phase);
}

void Enemy::Flash() {
    ApplyColor(refs_.hitedColor, 0.5f);
    // A new hit restarts the wait, so the flash lasts hitColorSeconds from the latest hit.
    CancelInvoke("RestoreColor");
    Invoke("RestoreColor", [this] { RefreshColor(); }, refs_.hitColorSeconds);
}

// ---------------------------------------------------------------------------------------
// Death and release

void Enemy::Die() {
    if (isBoss_) PlayBattleSound("BossDied" + std::to_string(DateRandomUtil::RandomRange(1, 3)));
    // A stopped zombie has time scale 0. Without resuming it, the died animation would not
    // advance, its completion would not arrive and the wave could not end.
    if (isStopped_) ResumeMove();
    // Moves the zombie from the alive to the dying list, so later hits through the manager no
    // longer find it and Die does not run again. This changes the alive list in the middle of a
    // hit, so nobody may deal damage while iterating over that list.
    EnemyManager::Instance()->OnEnemyDead(enemyId_);
    if (IBattleQuests* quests = Hooks().quests.Get()) quests->KillEnemy(Id());
    DestroyCarriedPet();
    PlayDeath();
    DropRewards();
}

void Enemy::PlayDeath() {
    if (enemyInfo_ && !enemyInfo_->diedEffectName.empty()) {
        try {
            if (engine::GameObject* effect = ResourceLoader::SpawnObject(enemyInfo_->diedEffectName, true, nullptr)) {
                effect->transform().SetPosition(PositionOr(refs_.diedEffectTr, transform().Position()));
                engine::Destroy(effect, kDiedEffectSeconds, true);
            }
        } catch (const std::exception& e) {
            // A missing effect costs only the effect; the death goes on.
            Dbg::LogErrorFormat("died effect of zombie {0}: {1}", Id(), std::string(e.what()));
        }
    }
    if (engine::Animator* shadowAni = refs_.shadowAni.Get()) shadowAni->SetTrigger("hide");
    if (engine::SkeletonAnimation* skeleton = Skeleton()) skeleton->SetAnimation(kDiedTrack, "died", false);
    Flash();
}

void Enemy::SetManager(EnemyManager& manager) { manager_ = &manager; }

void Enemy::DropRewards() {
    if (coinReward_ != "0") {
        // Copied into the callback, because the zombie may already be in use again with another
        // reward when the coins land.
        const std::string coins = coinReward_;
        auto arrive = [coins] { PlayerProgress::Instance().AddCoin(coins); };
        if (SpawnMoneyManager* flights = manager_ ? manager_->Refs().coinFlights.Get() : nullptr)
            flights->SpawnCoinOverField(transform().Position() + engine::Vec3(0.0f, 2.0f, 0.0f), arrive);
        else
            arrive();  // without a fly-in the coins arrive at once, so none is lost
    }
    if (!dropReward_) return;
    const RewardData reward = *dropReward_;
    // Cleared before the reward is handed out, so one registered reward drops at most once.
    dropReward_.reset();
    IDropMaker* drops = manager_ ? manager_->Refs().drops.Get() : nullptr;
    const engine::Vec3 foot = HitFootPos();
    // A hormone drop also stores the current local time as text in the player's progress; the
    // other kinds leave that value alone.
    if (reward.rewardType == "hormone") {
        PlayerProgress::Instance().HormoneMissionLastTime.SetValue(engine::WallClock::NowLocal().ToText());
        PlayBattleSound("hormonedrop");
        if (drops != nullptr) drops->CreateBox(reward, foot);
    } else if (reward.rewardType == "pet") {
        if (drops != nullptr) drops->CreatPetCage(reward, foot);
    } else {
        if (drops != nullptr) drops->CreateBox(reward, foot);
        PlayBattleSound("boxdrop");
    }
}

void Enemy::OnAnimationComplete(const engine::TrackEntry& entry) {
    if (entry.animation == "hurt") {
        // Emptying the hurt track lets the walk below show again; the last hurt pose would
        // otherwise stay on top of it.
        if (engine::SkeletonAnimation* skeleton = Skeleton()) skeleton->SetEmptyAnimation(kHurtTrack, 0.0f);
    } else if (entry.animation == "died") {
        const std::int32_t id = enemyId_;
        // The boss's report waits one more second. The invoke belongs to the zombie, so a Release
        // in that time cancels it and a boss cleared from the field does not end the wave.
        if (isBoss_)
            Invoke("ReportEnd", [id] { EnemyManager::Instance()->OnEnemyEnd(id); }, kBossEndDelay);
        else
            EnemyManager::Instance()->OnEnemyEnd(id);
    } else if (entry.animation == "attack") {
        if (EnemyMove* move = refs_.enemyMove.Get()) move->Stop();
    }
}

void Enemy::DestroyCarriedPet() {
    if (engine::GameObject* anchor = refs_.posPet.Get())
        for (engine::GameObject* figure : anchor->Children()) engine::Destroy(figure);
}

// Pending invokes and the animation listener go first, so nothing left from this life can fire
// into the next one.
void Enemy::Release() {
    CancelAllInvokes();
    completeListener_.Cancel();
    if (engine::SpriteRenderer* shadow = refs_.shadowSprite.Get()) shadow->SetEnabled(false);
    Rotate(0.0f);
    SetPhysics(false);
    if (EnemyMove* move = refs_.enemyMove.Get()) move->Stop();
    // The next SpawnCo reads its start height from the display, so the figure must be lowered
    // again here; left at 0, it would have no distance to rise.
    if (engine::GameObject* display = refs_.displayTr.Get()) display->transform().SetLocalPosition(displayStartPos_);
    speedRate_ = 1.0f;
    isStopped_ = false;
    savedTimeScale_ = 1.0f;
    rising_ = false;
    dropReward_.reset();
    DestroyCarriedPet();
    // Comes after speedRate_ is back at 1, or a zombie released while frozen would keep the frost
    // colour in the pool.
    RefreshColor();
    gameObject().SetActive(false);
    if (engine::SkeletonAnimation* skeleton = Skeleton()) {
        skeleton->Rebuild();
        skeleton->SetTimeScale(1.0f);
    }
}

// ---------------------------------------------------------------------------------------
// Properties

bool Enemy::IsDeath() const { return BN::LessOrEqual(blood_, "0"); }

// Without table data the speed is 0. A table speed of 3 becomes 3 * 0.5 = 1.5 while frozen.
float Enemy::Speed() const { return (enemyInfo_ ? enemyInfo_->speed : 0.0f) * speedRate_; }

// Falls back in two steps: without a hit parent the root is used, and a parent without children
// stands in itself. The upper bound passed to the random pick is the last index, so 2 for three
// anchors.
engine::Vec3 Enemy::HitPos() const {
    const engine::GameObject* hit = refs_.hitTr.Get();
    if (hit == nullptr) return transform().Position();
    if (hit->ChildCount() == 0) return hit->transform().Position();
    const int i = DateRandomUtil::RandomRange(0, static_cast<int>(hit->ChildCount()) - 1);
    return hit->Child(static_cast<std::size_t>(i)).transform().Position();
}

engine::Vec3 Enemy::HitFootPos() const { return PositionOr(refs_.footTr, transform().Position()); }

// Reads 0 until the first Init, which is where meshRenderer_ is looked up.
float Enemy::ExtentX() const { return meshRenderer_ ? meshRenderer_->WorldBounds().extents.x : 0.0f; }

float Enemy::ExtentY() const { return meshRenderer_ ? meshRenderer_->WorldBounds().extents.y : 0.0f; }

}  // namespace bloomhold
