#pragma once
// The headless engine demo: a tiny garden scene that runs for a few seconds of game time and
// prints what its components do (lifecycle hooks, a routine, a delayed call, a template copy
// destroyed later) and a run counter kept in the preference store across runs.

#include <filesystem>
#include <iosfwd>

namespace bloomhold {

struct DemoOptions {
    std::filesystem::path prefsFile;  // the SQLite preference store the run counter lives in
    double gameSeconds = 3.0;
};

// Runs the demo and writes its story to `out`. Returns the process exit code.
int RunDemo(const DemoOptions& options, std::ostream& out);

}  // namespace bloomhold
