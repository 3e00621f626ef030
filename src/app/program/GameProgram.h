#pragma once
// One run of the game as the bloomhold program makes it: the data directory with its
// preference store, log and analytics file; the tables, loaded before the first frame; the
// whole game scene in a headless engine; the automatic player when asked; frames until the
// game time is up or a stop is requested; then an app quit (the store saved) and the summary.
//
// Output: the mission lines and the summary's JSON line go to `out`; problems go to `err`.
// Exit codes: 0 after a normal run, 1 when the game cannot start (no data directory, a bad
// table, a scene that cannot be built). A repeatable run: with a seed, the same options and
// the same stored data give the same lines on `out` (the summary's wall_seconds aside).

#include <atomic>
#include <functional>
#include <iosfwd>

#include "app/desktop/DesktopBackend.h"
#include "app/program/DataPaths.h"
#include "app/program/ProgramOptions.h"

namespace bloomhold {

struct ProgramEnvironment {
    EnvLookup env = ProcessEnvironment();
    // Set (from a signal handler) to end the run with an app quit before the next frame.
    const std::atomic<bool>* stopRequested = nullptr;
    // The desktop backend for a window or a screenshot; none: the desktop module beside the
    // program is opened when a run first needs it (a headless run without a screenshot never does).
    const DesktopBackend* desktop = nullptr;
};

int RunGame(const ProgramOptions& options, std::ostream& out, std::ostream& err,
            const ProgramEnvironment& environment = {});

// Parses the arguments and runs: --help prints the usage to `out`; a bad option prints the
// problem and the usage to `err` and answers 2.
int RunProgram(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
               const ProgramEnvironment& environment = {});

}  // namespace bloomhold
