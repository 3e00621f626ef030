#pragma once
// RebirthRecorder: the one writer of the two values every rebirth leaves behind, so the
// failed screen's rebirth cooldown and the daily rebirth cap hold from the first rebirth of a
// game on, whichever screens were opened before.
//
// Contract:
// - The battle half of the scene carries it from its creation, on the "GameController"
//   object (BuildBattleScene); a scene without it records no rebirth.
// - At every OnReloadMission of the game controller (the end of a rebirth's mission reload)
//   it sets "RebornTime" to the wall clock's local now and raises today's rebirth count
//   ("<day>TodayRebornCount") by one. The tutorial's scripted rebirth (from mission 0, which
//   the stored rebirth count does not count either) records nothing.
// - Screens that react to a rebirth (the hero screen refreshing its skill rows) subscribe to
//   OnReloadMission themselves and never write these two values.

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bloomhold {

class GameController;

struct RebirthRecorderRefs {
    engine::Ref<GameController> controller;
};

class RebirthRecorder : public engine::Component {
public:
    explicit RebirthRecorder(RebirthRecorderRefs refs) : refs_(std::move(refs)) {}

    // What one rebirth writes; called by the controller's event, public for the hero screen's
    // tests and tools that replay a rebirth without the controller.
    static void RecordRebirth();

protected:
    void Awake() override;

private:
    RebirthRecorderRefs refs_;
};

}  // namespace bloomhold
