/*
 * Plays the steps as a state machine that BeforeFrame moves on by at most one action a frame: lift
 * the finger, wait for the start, find the current button, watch it for a while, press, and settle
 * at the end. The button is looked up anew each frame, so no raw pointer is kept between frames.
 * The start is measured in game time, the other waits in real time.
 */
#include "app/program/TapScript.h"

#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"

namespace bloomhold {

namespace {

constexpr int kFinger = 0;

// The object itself counts as below. A null object, as when a raycast hits nothing, gives false.
bool IsBelow(const engine::GameObject* object, const engine::GameObject& ancestor) {
    for (const engine::GameObject* o = object; o != nullptr; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

std::vector<std::string> Parts(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', from)) {
        parts.push_back(path.substr(from, slash - from));
        from = slash + 1;
    }
    parts.push_back(path.substr(from));
    return parts;
}

// Whether `object` answers to a path's parts: its own name is the last, the earlier ones are
// names of its ancestors from the top down.
bool Answers(const engine::GameObject& object, const std::vector<std::string>& parts) {
    if (parts.empty() || object.Name() != parts.back()) return false;
    const engine::GameObject* above = object.Parent();
    // Skips ancestors that don't match, so "Window/Button" finds Window > Panel > Button. Each
    // match moves one level up, so a name given twice needs two ancestors.
    for (auto part = parts.rbegin() + 1; part != parts.rend(); ++part) {
        while (above != nullptr && above->Name() != *part) above = above->Parent();
        if (above == nullptr) return false;
        above = above->Parent();
    }
    return true;
}

// How a step is named in messages: as its option.
std::string Named(const TapStep& step) { return (step.tap ? "--tap " : "--wait-for ") + step.button; }

}  // namespace

TapScript::TapScript(engine::Engine& engine, std::vector<TapStep> steps, double fromGameSeconds, TapScriptSettings settings)
    : engine_(&engine), steps_(std::move(steps)), from_(fromGameSeconds), settings_(settings) {
    // Runs parallel to steps_: next_ indexes both.
    for (const TapStep& step : steps_) paths_.push_back(Parts(step.button));
}

void TapScript::BeforeFrame() {
    // Comes before the test of done_, so a pressed finger is lifted whatever state the script is
    // in.
    if (fingerDown_) {  // every tap lifts the finger on the next frame
        engine::InputSystem::Of(*engine_).Feed().PointerUp(kFinger, fingerAt_);
        fingerDown_ = false;
        return;
    }
    if (done_) return;
    const double now = engine_->clock().RealtimeSinceStartup();
    if (!Started()) {
        // The small margin keeps rounding in summed frame times from costing an extra frame.
        if (engine_->clock().GameTime() + 1e-9 < from_) return;
        startedAt_ = now;
        waitingSince_ = now;
    }
    if (next_ >= steps_.size()) {
        if (now + 1e-9 >= lastStepAt_ + settings_.settleSeconds) done_ = true;
        return;
    }
    const TapStep& step = steps_[next_];
    engine::GameObject* button = Find(paths_[next_]);
    if (button == nullptr) {
        // A button that vanishes must be watched from the beginning again, but the patience keeps
        // running.
        looking_ = {};
        if (now - waitingSince_ + 1e-9 >= settings_.patienceSeconds) {
            std::ostringstream why;
            why << Named(step) << ": no button of that name stood on the screen to be tapped within " << settings_.patienceSeconds
                << " s";
            if (next_ > 0) why << " after " << Named(steps_[next_ - 1]);
            error_ = why.str();
            done_ = true;
        }
        return;
    }
    if (looking_.Get() != button) {
        looking_ = *button;
        lookingSince_ = now;
        return;
    }
    if (now + 1e-9 < lookingSince_ + settings_.lookSeconds) return;
    if (step.tap) {
        // The point is kept so that the release lands where the press did, even if the button
        // moves.
        fingerAt_ = engine::UiDriver::ScreenPointOf(*button);
        engine::InputSystem::Of(*engine_).Feed().PointerDown(kFinger, fingerAt_);
        fingerDown_ = true;
    }
    looking_ = {};
    lastStepAt_ = now;
    waitingSince_ = now;
    ++next_;
}

engine::GameObject* TapScript::Find(const std::vector<std::string>& path) const {
    for (engine::Selectable* widget : engine_->scene().FindComponents<engine::Selectable>()) {
        engine::GameObject& object = widget->gameObject();
        if (!object.ActiveInHierarchy() || !widget->IsInteractable() || !Answers(object, path)) continue;
        // A covered button is passed over and the search goes on, so another of the same name can
        // still answer.
        if (TapWouldReach(object, engine::UiDriver::ScreenPointOf(object))) return &object;
    }
    return nullptr;
}

bool TapScript::TapWouldReach(const engine::GameObject& button, engine::Vec2 screen) const {
    return IsBelow(engine::EventSystem::Of(*engine_).RaycastTop(screen).gameObject.Get(), button);
}

}  // namespace bloomhold
