/*
 * Runs a currency burst as routines on short-lived objects. The burst object carries a releaser,
 * which makes the icons as its children and later sends them off, and a timed destroyer, which
 * ends the burst. Each icon keeps its current movement in one handle, so the flight can replace
 * the scatter or bounce. Releasing and resting wait in real time while movement and the burst's
 * lifetime follow game time, so a changed time scale shifts them against each other.
 */
#include "battle/fly/SpawnMoney.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "foundation/effects/DelayDestroy.h"

namespace bloomhold {

namespace {


float GapBetween(engine::Vec3 a, engine::Vec3 b) { return (b - a).Length(); }

// A uniform point inside the unit circle, z 0.
engine::Vec3 InsideUnitCircle() {
    engine::Random& random = engine::Random::Global();
    while (true) {
        const float x = random.Range(-1.0f, 1.0f);
        const float y = random.Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y, 0.0f};
    }
}

}  // namespace

// ---- SpawnMoney.

engine::GameObject* SpawnMoney::BoombToCollectCurrency(engine::Vec3 start, std::int32_t count, engine::Vec3 target,
                                                       std::function<void()> onDone, float scale) {
    engine::GameObject& burst = scene().CreateObject("parentOfCurrency");
    burst.transform().SetPosition(start);
    burst.transform().SetLocalScale(burst.transform().LocalScale() * scale);
    currencyParent = &burst;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With the defaults 3 and 8, a count of 1 gives 3 icons, 5 stays 5 and 20 gives 8.
    const std::int32_t icons = std::clamp(count, settings.minIcon, std::max(settings.minIcon, settings.maxIcon));
    burst.AddComponent<SpawnMoneyLisner>().Init(settings, icons, target);
    // Five icons with the default settings give 0.25 + 0.3 + 0.4 + 0.5 + 0.5 = 1.95 seconds.
    const float lifetime = settings.timeToSpawn * static_cast<float>(icons) + settings.timeToBoom + settings.timeToStop +
                           settings.timeToCollect + kExtraSeconds;
    burst.AddComponent<DelayDestroy>().Init(lifetime, std::move(onDone));
    return &burst;
}

// ---- SpawnMoneyLisner.

void SpawnMoneyLisner::Init(const SpawnMoneySettings& settings, std::int32_t count, engine::Vec3 target) {
    settings_ = settings;
    StartRoutine(ReleaseRoutine(count, target));
}

engine::Routine SpawnMoneyLisner::ReleaseRoutine(std::int32_t count, engine::Vec3 target) {
    for (std::int32_t i = 0; i < count; ++i) {
        if (engine::GameObject* icon = engine::Instantiate(settings_.prefab, &gameObject())) {
            icon->SetActive(true);
            icon->transform().SetPosition(transform().Position());
            SpawnChild& child = icon->AddComponent<SpawnChild>();
            icons_.push_back(&child);
            child.Init(settings_, target);
        }
        // This wait also follows the last icon. With five icons and default settings the flight
        // order comes after 0.25 + 0.4 = 0.65 real seconds.
        co_await engine::WaitRealSeconds(settings_.timeToSpawn);
    }
    co_await engine::WaitRealSeconds(settings_.timeToStop);
    // The references are checked because an icon may be gone by the time the rest is over.
    for (const engine::Ref<SpawnChild>& icon : icons_)
        if (SpawnChild* child = icon.Get()) child->_FlyToPos();
}

// ---- SpawnChild.

void SpawnChild::Init(const SpawnMoneySettings& settings, engine::Vec3 target) {
    range_ = settings.range;
    timeToBoom_ = settings.timeToBoom;
    timeToCollect_ = settings.timeToCollect;
    isDrop_ = settings.isDrop;
    dropCount_ = settings.dropCount;
    dropUpSpeed_ = settings.dropUpSpeed;
    dropUpSpeedWeaken_ = settings.dropUpSpeedWeaken;
    gravity_ = settings.gravity;
    // The two offsets may be set in either order. With the defaults each icon draws its own floor
    // depth between 1.0 and 1.3.
    const float lo = std::min(settings.dropYOffsetMin, settings.dropYOffsetMax);
    const float hi = std::max(settings.dropYOffsetMin, settings.dropYOffsetMax);
    floorDepth_ = settings.dropY + engine::Random::Global().Range(lo, hi);
    targetPos_ = target;
    move_ = StartRoutine(ScatterRoutine());
}

engine::Routine SpawnChild::ScatterRoutine() {
    engine::Vec3 d = InsideUnitCircle();
    // Folds the lower half of the circle onto the upper half, so a dropping icon first springs
    // upwards or sideways.
    if (isDrop_) d.y = std::abs(d.y);
    const engine::Vec3 scatterPoint = transform().Position() + d * range_;
    const engine::Transform* burst = transform().parent();
    // The floor is measured from the burst's origin, not from the scattered point: with the origin
    // at y = 2 and a depth of 1.2 it lies at 0.8, directly below the scatter point.
    const float originY = burst != nullptr ? burst->Position().y : transform().Position().y;
    landingPos_ = {scatterPoint.x, originY - floorDepth_, scatterPoint.z};
    float t = 0.0f;
    // A timeToBoom_ of zero skips the loop, and with it the division by zero below.
    while (t < timeToBoom_) {
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
        const float f = std::min(t / timeToBoom_, 1.0f);
        const engine::Vec3 goal = isDrop_ ? engine::Lerp(scatterPoint, landingPos_, f) : scatterPoint;
        // Moves from the current position, not from the start, so the icon covers a growing part
        // of the remaining way each frame. At f = 1 it sits exactly on the goal, which for a
        // dropping icon is landingPos_.
        transform().SetPosition(engine::Lerp(transform().Position(), goal, f));
    }
    if (isDrop_ && GapBetween(transform().Position(), landingPos_) < 0.05f) co_await BounceRoutine();
}

// Bounces on landingPos_.y and has no end of its own: it runs until _FlyToPos stops it. Once the
// bounces are used up, the clamp to the floor holds the icon there.
engine::Routine SpawnChild::BounceRoutine() {
    bounces_ = 0;
    float v = dropUpSpeed_;
    bool airborne = true;
    float s = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        const float dt = engine::Time::DeltaTime();
        s += dt;
        v -= s * gravity_;
        engine::Vec3 p = transform().Position();
        p.y = std::max(p.y + v * dt, landingPos_.y);
        transform().SetPosition(p);
        const float distance = GapBetween(p, landingPos_);
        // After a landing the icon must rise more than 0.1 before another can count; otherwise one
        // contact would use up several bounces.
        if (distance > 0.1f) airborne = true;
        else if (!airborne) continue;  // just bounced off the floor: no landing this frame
        if (static_cast<float>(bounces_) < dropCount_ && distance < 0.05f) {
            airborne = false;
            ++bounces_;
            // With the defaults the launch speeds are 10, then 10 x 0.7 = 7, then 10 x 0.49 = 4.9.
            v = dropUpSpeed_ * std::pow(dropUpSpeedWeaken_, static_cast<float>(bounces_));
            s = 0.0f;
        }
    }
}

void SpawnChild::_FlyToPos() {
    // The old movement must stop first, since it also sets the position each frame and would pull
    // against the flight.
    StopRoutine(move_);
    flying_ = true;
    move_ = StartRoutine(FlyRoutine());
}

engine::Routine SpawnChild::FlyRoutine() {
    // A fixed start makes the flight run at constant speed, unlike the scatter.
    const engine::Vec3 start = transform().Position();
    float t = 0.0f;
    while (t < timeToCollect_) {
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
        transform().SetPosition(engine::Lerp(start, targetPos_, std::min(t / timeToCollect_, 1.0f)));
    }
    engine::Destroy(&gameObject());
}

// ---- SpawnChildUpdata.

void SpawnChildUpdata::Start() {
    if (engine::SpriteRenderer* renderer = sprite.Get(); renderer != nullptr && !sprites.empty())
        renderer->SetSprite(sprites.front());
}

void SpawnChildUpdata::Update() {
    if (sprites.empty()) return;
    timer_ += engine::Time::DeltaTime();
    if (timer_ <= aniTime) return;
    // index_ is the frame to show next, so it advances after the sprite is set and wraps from the
    // last frame to 0. At most one frame is flipped per update, however long the update took.
    if (engine::SpriteRenderer* renderer = sprite.Get()) renderer->SetSprite(sprites[index_]);
    timer_ = 0.0f;
    index_ = (index_ + 1) % sprites.size();
}

}  // namespace bloomhold
