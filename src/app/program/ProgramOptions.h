#pragma once
// The bloomhold program's command line: what a run does and where it keeps its data.
// ParseProgramOptions accepts "--name value" and "--name=value"; anything it cannot use is a
// UsageError whose message names the option and the bad value (the program prints it with the
// usage and exits with code 2).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/program/TapScript.h"

namespace bloomhold {

// A picture's size in pixels.
struct PictureSize {
    int width = 0;
    int height = 0;
};

struct ProgramOptions {
    bool help = false;
    // No window. Also what a run falls back to without a desktop backend or a display.
    bool headless = false;
    // The automatic player takes the input.
    bool autoplay = false;
    // Game seconds to run before quitting as the app would; none: until stopped.
    std::optional<double> seconds;
    // Seeds the engine's random generator and the headless wall clock's fixed start.
    std::optional<std::uint64_t> seed;
    // With --seed: the run's clock starts this many seconds after the saved game's last date,
    // as if the player had been away that long (offline earnings, the next day's rewards).
    std::optional<double> away;
    // Where the preference store, the log and the analytics file live; empty: the default.
    std::filesystem::path dataDir;
    // Frames per second of the headless run (each frame advances this much real time).
    int fps = 60;
    // A PNG of the screen written at `screenshotAt` seconds of game time, then the run quits
    // (drawn without any display, in a headless run too); empty: none.
    std::filesystem::path screenshot;
    std::optional<double> screenshotAt;
    // The screenshot's size, the screen's picture scaled to it; none: the screen's own size.
    std::optional<PictureSize> screenshotSize;
    // A scripted path of presses (--tap and --wait-for, in order): from `screenshotAt` on, each
    // named button is tapped as a player would, or waited for (TapScript.h), and the screenshot
    // is taken once the last step has settled. Not with the automatic player, which would press too.
    std::vector<TapStep> script;
    // The developer's debug panel shows from the start (collapsed to its FPS button), and F12
    // in the window shows and hides it (without this option F12 works only outside release
    // builds).
    bool debugPanel = false;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arguments after the program name.
ProgramOptions ParseProgramOptions(std::span<const std::string_view> args);

// The usage text --help prints, one option a line.
std::string ProgramUsage();

inline constexpr int kFpsMin = 1;
inline constexpr int kFpsMax = 1000;
inline constexpr int kPictureSideMin = 16;
inline constexpr int kPictureSideMax = 8192;

}  // namespace bloomhold
