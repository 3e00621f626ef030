/*
 * Turns environment lookups and a data folder into the paths a run uses, going through the lookup
 * it is handed.
 */
#include "app/program/DataPaths.h"

#include <cstdlib>

#include "platform/desktop/DesktopNativeSide.h"

#ifndef BLOOMHOLD_ASSETS_DIR
#define BLOOMHOLD_ASSETS_DIR "assets"
#endif

namespace bloomhold {

namespace fs = std::filesystem;

EnvLookup ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as unset, so an empty BLOOMHOLD_ASSETS still leads to
        // the built-in folder.
        if (value == nullptr || *value == '\0') return std::nullopt;
        return std::string(value);
    };
}

std::optional<fs::path> DefaultDataDir(const EnvLookup& env) {
    // A relative XDG_DATA_HOME is to be ignored, as the base-directory rules say.
    if (auto xdg = env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) return fs::path(*xdg) / "bloomhold";
    if (auto home = env("HOME"); home && fs::path(*home).is_absolute())
        return fs::path(*home) / ".local" / "share" / "bloomhold";
    return std::nullopt;
}

DataFiles DataFiles::In(const fs::path& dir) {
    DataFiles files;
    files.dir = dir;
    files.prefs = dir / "prefs.sqlite";
    files.log = dir / "bloomhold.log";
    // Taken from the native side's own settings, so this path and the one given to
    // DesktopNativeSide cannot drift apart.
    files.analytics = DesktopNativeSettings::ForDataDir(dir).analyticsFile;
    return files;
}

fs::path AssetsRoot(const EnvLookup& env) {
    if (auto root = env("BLOOMHOLD_ASSETS")) return fs::path(*root);
    // A relative default is resolved against the working directory.
    return fs::path(BLOOMHOLD_ASSETS_DIR);
}

}  // namespace bloomhold
