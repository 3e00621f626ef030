#pragma once
// Coin: a coin on the fight field. Init(value) spins it out of step with the others (its
// animation restarted at a random normalised time in [0, 10]), draws it only inside the
// field's mask, switches its physics on and schedules its own collection after 10 s of game
// time. A tap, a swipe or that delayed call collects it once: it flies to the coin counter
// (speed 25, acceleration 25), is handed back and its value is added to the player's coins.
// A coin released without being collected (lost below the field) cancels its pending
// collection, so a reused coin is never collected early.

#include <string>

#include "battle/drops/Dropable.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace bloomhold {

struct CoinRefs {
    engine::Ref<engine::Animator> ani;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::Rigidbody2D> rigidbody;
};

class Coin : public Dropable {
public:
    static constexpr double kSelfCollectSeconds = 10.0;
    static constexpr float kFlySpeed = 25.0f;
    static constexpr float kFlyAcceleration = 25.0f;

    Coin() = default;
    explicit Coin(CoinRefs refs);

    void Init(std::string value);
    void OnTouch() override { Collect(); }
    void OnMove() override { Collect(); }
    void Release() override;

    const std::string& CoinValue() const { return coinValue_; }
    bool IsCollectPending() const;

private:
    void Collect();
    void OnCollected();

    CoinRefs refs_;
    std::string coinValue_ = "0";
};

}  // namespace bloomhold
