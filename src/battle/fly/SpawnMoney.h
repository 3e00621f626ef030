#pragma once
// The currency burst: a handful of icons springs out of a point, scatters (with isDrop: upwards,
// then falls onto an invisible floor and bounces), rests, and flies to a counter; when the burst
// is over a callback runs once (the zombie's coin reward).
//
// - SpawnMoney holds the burst's settings and builds it: BoombToCollectCurrency makes the burst
//   object "parentOfCurrency", clamps the icon count to [minIcon, maxIcon], lets a SpawnMoneyLisner
//   release the icons and gives the object a DelayDestroy of timeToSpawn × count + timeToBoom +
//   timeToStop + timeToCollect + 0.5 s (game time) whose callback is onDone.
// - SpawnMoneyLisner releases one icon every timeToSpawn real seconds, waits timeToStop real
//   seconds and sends every icon home.
// - SpawnChild moves one icon in game time: the scatter over timeToBoom, the bounce, then the
//   flight of timeToCollect seconds to the counter, after which the icon is destroyed. In the
//   bounce an icon that has landed and not yet left the floor again (within 0.1) only skips the
//   landing check that frame; it still moves.
// - SpawnChildUpdata flips an icon's sprite frames every aniTime seconds of game time.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace bloomhold {

class SpawnChild;

// The settings of a burst, set in the scene.
struct SpawnMoneySettings {
    std::int32_t maxIcon = 8;
    std::int32_t minIcon = 3;
    float range = 1.5f;          // scatter radius
    float timeToSpawn = 0.05f;   // real seconds between two icons
    float timeToBoom = 0.3f;     // game seconds of the scatter
    float timeToStop = 0.4f;     // real seconds of rest before the flight
    float timeToCollect = 0.5f;  // game seconds of the flight
    bool isDrop = false;
    float gravity = 9.8f;
    float dropY = 1.0f;  // floor depth below the burst's origin
    float dropYOffsetMin = 0.0f;
    float dropYOffsetMax = 0.3f;
    float dropCount = 2.0f;  // bounces
    float dropUpSpeed = 10.0f;
    float dropUpSpeedWeaken = 0.7f;
    std::string prefab;  // the icon template
};

class SpawnMoney : public engine::Component {
public:
    static constexpr float kExtraSeconds = 0.5f;

    SpawnMoney() = default;
    explicit SpawnMoney(SpawnMoneySettings settings) : settings(std::move(settings)) {}

    // The burst object, or nullptr when no burst was started.
    engine::GameObject* BoombToCollectCurrency(engine::Vec3 start, std::int32_t count, engine::Vec3 target,
                                               std::function<void()> onDone, float scale);

    // The burst object of the last burst (empty once it is gone).
    engine::Ref<engine::GameObject> currencyParent;
    SpawnMoneySettings settings;
};

class SpawnMoneyLisner : public engine::Component {
public:
    void Init(const SpawnMoneySettings& settings, std::int32_t count, engine::Vec3 target);

    const std::vector<engine::Ref<SpawnChild>>& Icons() const { return icons_; }

private:
    engine::Routine ReleaseRoutine(std::int32_t count, engine::Vec3 target);

    SpawnMoneySettings settings_;
    std::vector<engine::Ref<SpawnChild>> icons_;
};

class SpawnChild : public engine::Component {
public:
    void Init(const SpawnMoneySettings& settings, engine::Vec3 target);
    // Ends the scatter or bounce and flies to the target, then destroys the icon.
    void _FlyToPos();

    engine::Vec3 TargetPos() const { return targetPos_; }
    engine::Vec3 LandingPos() const { return landingPos_; }
    float FloorDepth() const { return floorDepth_; }
    std::int32_t Bounces() const { return bounces_; }
    bool IsFlying() const { return flying_; }

private:
    engine::Routine ScatterRoutine();
    engine::Routine BounceRoutine();
    engine::Routine FlyRoutine();

    float range_ = 0.0f;
    float timeToBoom_ = 0.0f;
    float timeToCollect_ = 0.0f;
    bool isDrop_ = false;
    float dropCount_ = 0.0f;
    float dropUpSpeed_ = 0.0f;
    float dropUpSpeedWeaken_ = 0.0f;
    float gravity_ = 9.8f;
    float floorDepth_ = 0.0f;
    engine::Vec3 targetPos_{};
    engine::Vec3 landingPos_{};
    std::int32_t bounces_ = 0;
    bool flying_ = false;
    engine::RoutineHandle move_;
};

class SpawnChildUpdata : public engine::Component {
public:
    SpawnChildUpdata() = default;
    SpawnChildUpdata(engine::Ref<engine::SpriteRenderer> sprite, std::vector<engine::SpritePtr> sprites, float aniTime = 0.07f)
        : aniTime(aniTime), sprite(std::move(sprite)), sprites(std::move(sprites)) {}

    float aniTime = 0.07f;
    engine::Ref<engine::SpriteRenderer> sprite;
    std::vector<engine::SpritePtr> sprites;  // at least one

    std::size_t NextFrame() const { return index_; }

protected:
    void Start() override;
    void Update() override;

private:
    float timer_ = 0.0f;
    std::size_t index_ = 0;
};

}  // namespace bloomhold
