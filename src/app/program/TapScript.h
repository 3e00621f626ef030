#pragma once
// A scripted path of presses (the program's --tap and --wait-for options): from a game time on,
// it taps the named buttons one after another as a player would, through the engine's input
// feed only, or only waits for one to stand on the screen.
//   - A name is a button's object name, or a path "Window/Button" whose earlier parts name
//     ancestors of the button, in order (not necessarily its parent).
//   - A button is tapped once an active, interactable one of that name stands on the screen, a
//     tap at its centre would land on it first, and it has stood there for `lookSeconds` of
//     real time (its window may still be opening): a press in one frame, the release in the next.
//   - A waiting step is over once its button would be tapped, without the tap.
//   - After the last step the script waits `settleSeconds` of real time, then it is done.
//   - A name that cannot be tapped within `patienceSeconds` of real time ends the script with
//     an error naming it; the taps after it are not made.
// Real time, because the popups the taps open stop the game time.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace bloomhold {

// One step of the script: the button (a name or a path) and whether it is tapped or only
// waited for.
struct TapStep {
    std::string button;
    bool tap = true;
    bool operator==(const TapStep&) const = default;
};

struct TapScriptSettings {
    double lookSeconds = 0.6;
    double settleSeconds = 1.0;
    double patienceSeconds = 10.0;
};

class TapScript {
public:
    TapScript(engine::Engine& engine, std::vector<TapStep> steps, double fromGameSeconds, TapScriptSettings settings = {});

    // Reports this frame's finger action, if any. Call once before each frame.
    void BeforeFrame();

    // Its game time has come: the taps are under way (or over).
    bool Started() const { return startedAt_ >= 0.0; }
    // Every step made and settled, or one failed.
    bool Done() const { return done_; }
    // Why the script stopped short; empty when it did not.
    const std::string& Error() const { return error_; }
    // Steps made so far (taps, and waits that are over).
    std::size_t Steps() const { return next_; }

private:
    // The button answering to `path` (a name's parts) that a tap would reach now, or null.
    engine::GameObject* Find(const std::vector<std::string>& path) const;
    bool TapWouldReach(const engine::GameObject& button, engine::Vec2 screen) const;

    engine::Engine* engine_;
    std::vector<TapStep> steps_;
    std::vector<std::vector<std::string>> paths_;  // each step's button split at its slashes
    double from_;
    TapScriptSettings settings_;
    double startedAt_ = -1.0;
    std::size_t next_ = 0;       // the step to make next
    double waitingSince_ = 0.0;  // real time the current step has been waited for since
    engine::Ref<engine::GameObject> looking_;
    double lookingSince_ = 0.0;
    double lastStepAt_ = 0.0;
    bool fingerDown_ = false;
    engine::Vec2 fingerAt_{};
    bool done_ = false;
    std::string error_;
};

}  // namespace bloomhold
