#pragma once
// Where a run keeps its files: the user's data directory by default, every file the program
// writes below it, and the assets it reads.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace bloomhold {

// Reads an environment variable (std::getenv in the program, a table in tests).
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;
EnvLookup ProcessEnvironment();

// $XDG_DATA_HOME/bloomhold when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/bloomhold; nothing when neither gives an absolute folder.
std::optional<std::filesystem::path> DefaultDataDir(const EnvLookup& env);

// The files of a data directory.
struct DataFiles {
    std::filesystem::path dir;
    std::filesystem::path prefs;      // the preference store (SQLite)
    std::filesystem::path log;        // the engine log, appended to
    std::filesystem::path analytics;  // analytics events, one JSON object a line

    static DataFiles In(const std::filesystem::path& dir);
};

// The assets root: $BLOOMHOLD_ASSETS when set, else the folder the program was built with.
std::filesystem::path AssetsRoot(const EnvLookup& env);

}  // namespace bloomhold
