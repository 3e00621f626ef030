#pragma once
// SpawnMoneyManager: starts the currency bursts and lights the counters. SpawnCoin(position,
// onDone) plays DropCoin and bursts five coin icons (clamped by the burst's settings) from the
// point to the coin counter; onDone runs once when the burst is over. Without a burst builder
// onDone runs at once, so no reward is lost. SpawnCoinOverField does the same for a zombie
// (through the enemy manager's coinFlights ref): its burst starts at the field point the screen
// shows over it, and its coins are added exactly once, when the burst ends.
// ShowEffect(kind) lights a counter's highlight for two seconds of real time: 1 coin, 2 star,
// 3 diamond, other values nothing. The count left is shared: a second call restarts it at 2
// while both routines keep counting it down.
// The single instance of its type; its scene parts are given at construction.

#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "foundation/core/SingletonComponent.h"

namespace engine {
class GameObject;
}

namespace bloomhold {

class SpawnMoney;

struct SpawnMoneyManagerRefs {
    engine::Ref<SpawnMoney> from;         // builds the bursts
    engine::Ref<engine::GameObject> to;   // the coin counter: the icons' destination
    float offsetScale = 1.0f;             // scale of a burst
    engine::Ref<engine::GameObject> objCoin;  // counter highlights
    engine::Ref<engine::GameObject> objSun;   // the diamond counter's
    engine::Ref<engine::GameObject> objStar;
};

class SpawnMoneyManager : public SingletonComponent<SpawnMoneyManager> {
public:
    static constexpr std::int32_t kCoinIcons = 5;
    static constexpr float kHighlightSeconds = 2.0f;

    SpawnMoneyManager() = default;
    explicit SpawnMoneyManager(SpawnMoneyManagerRefs refs) : refs_(std::move(refs)) {}

    void SpawnCoin(engine::Vec3 position, std::function<void()> onDone);
    void SpawnCoinOverField(engine::Vec3 fieldPosition, std::function<void()> onDone);
    void ShowEffect(std::int32_t kind);

    float HighlightLeft() const { return highlightLeft_; }
    const SpawnMoneyManagerRefs& Refs() const { return refs_; }

private:
    engine::Routine HighlightRoutine(engine::Ref<engine::GameObject> highlight);

    SpawnMoneyManagerRefs refs_;
    float highlightLeft_ = 0.0f;
};

}  // namespace bloomhold
