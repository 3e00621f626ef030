#include "foundation/core/ProcessState.h"

#include <vector>

#include "engine/assets/TextAssets.h"
#include "foundation/core/Singleton.h"

namespace bloomhold {
namespace {

// Filled during static initialisation by the ProcessReset constants, so built on first use.
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

ProcessReset::ProcessReset(void (*reset)()) { Resets().push_back(reset); }

void ProcessState::ResetAll() {
    Singletons::ResetAll();
    for (void (*reset)() : Resets()) reset();
    engine::TextAssets::ResetRoot();
}

}  // namespace bloomhold
