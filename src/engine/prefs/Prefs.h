#pragma once
// The process-wide current preference store. The frame loop calls
// Prefs::Current().CommitFrame() at the end of each frame and Save() on pause and quit.
// Starts as an in-memory store; the app installs the SQLite one at start-up.

#include <memory>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

class Prefs {
public:
    // The installed store. Do not keep the reference across Install().
    static PreferenceStore& Current();

    // Installs `store` as current (a null one installs a fresh in-memory store) and
    // hands back the previous store, so callers can restore it.
    static std::unique_ptr<PreferenceStore> Install(std::unique_ptr<PreferenceStore> store);
};

// Test helper: installs a fresh in-memory store for its lifetime, then restores the previous one.
class ScopedMemoryPrefs {
public:
    ScopedMemoryPrefs();
    ~ScopedMemoryPrefs();
    ScopedMemoryPrefs(const ScopedMemoryPrefs&) = delete;
    ScopedMemoryPrefs& operator=(const ScopedMemoryPrefs&) = delete;

    PreferenceStore& Store() { return Prefs::Current(); }

private:
    std::unique_ptr<PreferenceStore> previous_;
};

}  // namespace engine
