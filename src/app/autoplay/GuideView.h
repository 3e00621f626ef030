#pragma once
// What the automatic player sees of the tutorial, by the scene names the tutorial keeps for
// players and tests (UIFramework/UICanvas/UIGuide): the target of the highlight overlay on
// screen, else the speech panel on screen. A player taps that: the overlay's target passes the
// tap to what it highlights; a panel's first tap finishes its text and the next goes on.

#include "engine/core/Ref.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace bloomhold {

class GuideView {
public:
    explicit GuideView(engine::Engine& engine) : engine_(&engine) {}

    struct Tap {
        engine::GameObject* target = nullptr;  // the spot to tap (its rectangle's centre)
        engine::GameObject* owner = nullptr;   // the overlay or panel that must take the tap
    };

    // Where the tutorial asks for a tap now; an empty Tap when it shows nothing to tap (no
    // guide running, or a delay between steps).
    Tap TapNow();

private:
    engine::GameObject* Root();

    engine::Engine* engine_;
    engine::Ref<engine::GameObject> root_;
};

}  // namespace bloomhold
