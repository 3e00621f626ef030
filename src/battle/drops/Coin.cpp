/*
 * Runs a coin from its appearance to the player's balance. Init arms a delayed Collect, and taps
 * and swipes call the same method, so whichever comes first wins. Collect starts the flight, and
 * the value is credited in OnCollected when it arrives.
 */
#include "battle/drops/Coin.h"

#include "battle/controller/GameController.h"
#include "battle/drops/DropableManager.h"
#include "engine/animation/Animator.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/stores/PlayerProgress.h"

namespace bloomhold {

namespace {
// One key for scheduling, querying and cancelling; the three must match.
constexpr const char* kCollect = "Collect";
}

Coin::Coin(CoinRefs refs) : refs_(std::move(refs)) { SetBody(refs_.rigidbody.Get()); }

void Coin::Init(std::string value) {
    if (engine::Animator* ani = refs_.ani.Get()) {
        const std::string state(ani->CurrentStateName());
        // The whole part of a normalised time counts loops and the fraction is the phase: 3.25
        // starts a quarter of the way through.
        ani->Play(state, engine::Random::Global().Range(0.0f, 10.0f));
    }
    coinValue_ = std::move(value);
    Show(true);
    SetPhysics(true);
    if (engine::SpriteRenderer* sprite = refs_.sprite.Get()) {
        sprite->SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
        TakePickBox(*sprite);
    }
    Invoke(kCollect, [this] { Collect(); }, kSelfCollectSeconds);
}

bool Coin::IsCollectPending() const { return IsInvoking(kCollect); }

void Coin::Collect() {
    CancelInvoke(kCollect);
    // A tap during the flight stops here; otherwise the flight would restart from the coin's
    // current position.
    if (IsTouched()) return;
    SetIsTouched(true);
    // Lifts the mask so the coin stays visible when its flight leaves the field.
    if (engine::SpriteRenderer* sprite = refs_.sprite.Get()) sprite->SetMaskInteraction(engine::MaskInteraction::None);
    SetPhysics(false);
    // Without a controller the coin flies to (0, 0) and is still credited.
    engine::Vec2 counter{};
    if (auto controller = GameController::Instance()) counter = controller->CoinPos();
    Fly(engine::Vec3(counter), kFlySpeed, kFlyAcceleration, [](Dropable& coin) { static_cast<Coin&>(coin).OnCollected(); });
}

void Coin::OnCollected() {
    // Copied first, because after Release the coin belongs to the pool again.
    const std::string value = coinValue_;
    DropableManager::Release(*this);
    PlayerProgress::Instance().AddCoin(value);
}

void Coin::Release() {
    Dropable::Release();
    CancelInvoke(kCollect);
}

}  // namespace bloomhold
