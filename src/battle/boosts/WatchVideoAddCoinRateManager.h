#pragma once
// WatchVideoAddCoinRateManager: the two timed boosts a rewarded video grants. The coin boost puts
// the configured rate into GameSession.videoCoinRate; the speed-up applies the SpeedUp effect with
// the configured rate through the skill manager. Each boost runs from the stored time of its last
// watch ("LastWatchVideoAddCoinTime", "LastWatchVideoSpeedUpTime") for its configured duration,
// counted down once per real second, so it goes on while game time is paused and survives a
// restart of the app (the computations run before the first frame). Nothing happens at all until
// the rebirth feature is unlocked. A rebirth (ReloadMission, called by the controller through
// its videoBoosts ref) cancels both boosts and forgets both dates.
//
// Guarantees at the edges:
// - A speed-up granted while one runs is applied once: its countdown restarts with the new time
//   left, so a rebirth always brings the game-time scale back down.
// - A clock set back before a stored date counts as no time elapsed: a boost never has more than
//   its duration left.
// The single instance of its type.

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "foundation/core/SingletonComponent.h"

namespace bloomhold {

class WatchVideoAddCoinRateManager : public SingletonComponent<WatchVideoAddCoinRateManager> {
public:
    // (Re)computes a boost from its stored date and raises OnAddCoinRateChanged.
    void CalculateAddCoinState();
    void CalculateSpeedUpState();
    // A rebirth: both boosts off, both dates forgotten.
    void ReloadMission();

    bool GetIsSpeedUP() const { return isSpeedUp_; }

    // Raised whenever a boost's state may have changed.
    engine::Event<> OnAddCoinRateChanged;

    float addCoinRate = 0.0f;  // stays 0: the running coin rate is GameSession.videoCoinRate
    float addCoinLeftTime = 0.0f;
    float speedUpLeftTime = 0.0f;

    bool IsCoinCountdownRunning() const { return coinCountdown_.IsRunning(); }
    bool IsSpeedUpCountdownRunning() const { return speedUpCountdown_.IsRunning(); }

protected:
    void Start() override;

private:
    engine::Routine CoinCountdown();
    engine::Routine SpeedUpCountdown();

    bool isSpeedUp_ = false;
    engine::RoutineHandle coinCountdown_;
    engine::RoutineHandle speedUpCountdown_;
};

}  // namespace bloomhold
