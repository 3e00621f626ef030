/*
 * Owns the scene, clock, schedulers and services, and runs them in a fixed order each frame. Frame
 * advances the clock, then alternates between service slots and scene passes, ending with teardown
 * and the preference commit. Service and preference calls go through CallGuarded, and g_current
 * makes one engine reachable globally from the end of its constructor until its destructor
 * finishes.
 */
#include "engine/core/Engine.h"

#include <stdexcept>

#include "engine/core/Guard.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

Engine* g_current = nullptr;

// Clears the in-frame flag however the frame ends.
struct FrameScope {
    bool& flag;
    explicit FrameScope(bool& f) : flag(f) { flag = true; }
    ~FrameScope() { flag = false; }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
};

}  // namespace

Engine::Engine() {
    if (g_current != nullptr) throw std::logic_error("an engine is already running; destroy it first");
    routines_ = std::make_unique<RoutineScheduler>(clock_);
    delayedCalls_ = std::make_unique<DelayedCalls>(clock_);
    scene_ = std::make_unique<Scene>(*this);
    // Set last, so a constructor that throws part way leaves no current engine behind.
    g_current = this;
}

Engine::~Engine() {
    tearingDown_ = true;
    // GetService also stops caching once tearingDown_ is set, so no lookup can return a service
    // that has already been destroyed.
    foundServices_.clear();  // from here every lookup scans what is left
    // The scene goes first because its hooks may still need the rest: AudioSource::OnDisable, for
    // one, stops its voice through the audio service.
    scene_.reset();  // every object: OnDisable/OnDestroy, children first
    delayedCalls_->Clear();
    routines_->StopEverything();
    while (!services_.empty()) services_.pop_back();  // reverse registration order
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
    if (g_current == nullptr) throw std::logic_error("no engine is running");
    return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

bool Engine::IsQuitting() { return g_current == nullptr || g_current->quit_ || g_current->tearingDown_; }

void Engine::RunServices(void (FrameService::*slot)(), const char* name) {
    // By index with the size read again each time, since a call may register a service, as
    // AudioSystem::Of does on first use. The new one then runs later in this same pass.
    for (std::size_t i = 0; i < services_.size(); ++i) {
        FrameService& s = *services_[i];
        CallGuarded(CallSite{name, nullptr, &typeid(s)}, [&] { (s.*slot)(); });
    }
}

void Engine::CommitPreferences(bool save) {
    CallGuarded(CallSite{save ? "Prefs.Save" : "Prefs.CommitFrame"}, [&] {
        PreferenceStore& store = Prefs::Current();
        if (save) store.Save();
        else store.CommitFrame();
    });
}

void Engine::Frame(double unscaledDelta) {
    // Thrown before FrameScope exists, so a nested call does not clear the outer frame's flag.
    if (inFrame_) throw std::logic_error("Engine::Frame called from inside a frame");
    FrameScope scope(inFrame_);
    clock_.BeginFrame(unscaledDelta);

    // 1. input
    RunServices(&FrameService::CollectInput, "CollectInput");
    // 2. fixed steps
    while (clock_.BeginFixedStep()) {
        RunServices(&FrameService::BeforeFixedStep, "BeforeFixedStep");
        scene_->RunFixedUpdates();
        const float dt = clock_.FixedDeltaTime();
        // Written out because PhysicsStep takes the step length, while RunServices accepts only
        // slots without arguments.
        for (std::size_t i = 0; i < services_.size(); ++i) {
            FrameService& s = *services_[i];
            CallGuarded(CallSite{"PhysicsStep", nullptr, &typeid(s)}, [&] { s.PhysicsStep(dt); });
        }
        RunServices(&FrameService::AfterFixedStep, "AfterFixedStep");
        clock_.EndFixedStep();
    }
    // 3. first frames, then updates
    scene_->RunStarts();
    scene_->RunUpdates();
    // 4. UI events
    RunServices(&FrameService::DispatchUiEvents, "DispatchUiEvents");
    // 5. routines
    routines_->ResumeFrame();
    // 6. delayed calls
    delayedCalls_->RunDue();
    // 7. tweens, animators, skeletons
    RunServices(&FrameService::Animate, "Animate");
    // 8. late update
    scene_->RunLateUpdates();
    // 9. render
    RunServices(&FrameService::Render, "Render");
    // 10. end-of-frame routines
    routines_->ResumeEndOfFrame();
    // 11. teardown of what was destroyed
    scene_->TearDownDestroyed();
    // 12. services' end of frame, then the frame's preference writes in one commit
    RunServices(&FrameService::EndFrame, "EndFrame");
    CommitPreferences(false);
}

void Engine::DeliverPause(bool paused) {
    if (paused_ == paused) return;
    // Set before the hooks run, so a hook that repeats the same state returns at once.
    paused_ = paused;
    scene_->BroadcastPause(paused);
    for (std::size_t i = 0; i < services_.size(); ++i) {
        FrameService& s = *services_[i];
        CallGuarded(CallSite{"OnApplicationPause", nullptr, &typeid(s)}, [&] { s.OnApplicationPause(paused); });
    }
    // Saving comes after the hooks and services, so preferences they write while pausing are
    // included.
    if (paused) CommitPreferences(true);
    else routines_->OnApplicationResumed();
}

void Engine::DeliverQuit() {
    if (quit_) return;
    // Set before the broadcast, so IsQuitting is already true inside the quit hooks and a nested
    // DeliverQuit does nothing.
    quit_ = true;
    scene_->BroadcastQuit();
    RunServices(&FrameService::OnApplicationQuit, "OnApplicationQuit");
    CommitPreferences(true);
}

}  // namespace engine
