#include "foundation/core/Singleton.h"

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FrameService.h"

namespace bloomhold {
namespace {

using ResetList = std::vector<void (*)()>;

// Runs the resets newest first, so a singleton that used an older one goes before it. A
// singleton created while the list runs registers in the process-wide list instead.
bool g_resetting = false;

void RunResets(ResetList resets) {
    const bool outer = !g_resetting;
    g_resetting = true;
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
    if (outer) g_resetting = false;
}

ResetList& ProcessWide() {
    static ResetList resets;
    return resets;
}

// Owns the resets of the singletons created while its engine runs; the engine destroys its
// services after the scene, so components can still reach the singletons in OnDestroy.
class SingletonScope final : public engine::FrameService {
public:
    ~SingletonScope() override { RunResets(std::exchange(resets_, {})); }
    void Add(void (*reset)()) { resets_.push_back(reset); }
    ResetList Take() { return std::exchange(resets_, {}); }

private:
    ResetList resets_;
};

}  // namespace

void Singletons::ResetAll() {
    if (engine::Engine* e = engine::Engine::CurrentOrNull())
        if (auto* scope = e->GetService<SingletonScope>()) RunResets(scope->Take());
    RunResets(std::exchange(ProcessWide(), {}));
}

namespace detail {

void RegisterSingletonReset(void (*reset)()) {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    // While the engine quits or tears down its services, a new service cannot be added safely.
    if (e == nullptr || g_resetting || engine::Engine::IsQuitting()) {
        ProcessWide().push_back(reset);
        return;
    }
    auto* scope = e->GetService<SingletonScope>();
    if (scope == nullptr) scope = &e->AddService<SingletonScope>();
    scope->Add(reset);
}

}  // namespace detail
}  // namespace bloomhold
