// The bloomhold program. For now it runs the headless engine demo.
//   bloomhold [--prefs <file>] [--seconds <game seconds>]

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "app/demo/DemoScene.h"
#include "engine/log/Log.h"

namespace {

std::filesystem::path DefaultPrefsFile() {
    if (const char* dir = std::getenv("BLOOMHOLD_DATA_DIR"); dir != nullptr && *dir != '\0')
        return std::filesystem::path(dir) / "prefs.db";
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::filesystem::path(xdg) / "bloomhold" / "prefs.db";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "bloomhold" / "prefs.db";
    return std::filesystem::path("bloomhold-prefs.db");
}

}  // namespace

int main(int argc, char** argv) {
    bloomhold::DemoOptions options;
    options.prefsFile = DefaultPrefsFile();
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--prefs" && i + 1 < argc) {
            options.prefsFile = argv[++i];
        } else if (arg == "--seconds" && i + 1 < argc) {
            try {
                options.gameSeconds = std::stod(argv[++i]);
            } catch (const std::exception&) {
                std::cerr << "bloomhold: --seconds needs a number, got '" << argv[i] << "'\n";
                return 2;
            }
        } else {
            std::cerr << "usage: bloomhold [--prefs <file>] [--seconds <game seconds>]\n";
            return 2;
        }
    }
    try {
        return bloomhold::RunDemo(options, std::cout);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("demo failed: ") + e.what(), "main");
        return 1;
    }
}
