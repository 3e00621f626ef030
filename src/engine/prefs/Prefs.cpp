#include "engine/prefs/Prefs.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {
namespace {

std::unique_ptr<PreferenceStore> FirstStore() {
    // The installed store is destroyed at exit and may still log then (a last failed commit),
    // so the log's own state must be built first, to be torn down after it.
    Log::Unsubscribe(Log::Subscribe([](const LogEntry&) {}));
    return std::make_unique<MemoryPreferenceStore>();
}

std::unique_ptr<PreferenceStore>& Slot() {
    static std::unique_ptr<PreferenceStore> current = FirstStore();
    return current;
}

}  // namespace

PreferenceStore& Prefs::Current() { return *Slot(); }

std::unique_ptr<PreferenceStore> Prefs::Install(std::unique_ptr<PreferenceStore> store) {
    if (!store) store = std::make_unique<MemoryPreferenceStore>();
    return std::exchange(Slot(), std::move(store));
}

ScopedMemoryPrefs::ScopedMemoryPrefs()
    : previous_(Prefs::Install(std::make_unique<MemoryPreferenceStore>())) {}

ScopedMemoryPrefs::~ScopedMemoryPrefs() { Prefs::Install(std::move(previous_)); }

}  // namespace engine
