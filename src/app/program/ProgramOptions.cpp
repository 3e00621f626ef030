/*
 * Turns the program's arguments into a ProgramOptions in one pass from left to right. An
 * argument's name picks a branch, and the option's text goes to a parser that hands back a checked
 * value or throws UsageError through Fail, so the first problem met ends the parsing. No parser
 * knows of the other options; what they demand of each other is tested once after the loop, which
 * lets them come in any order. A repeated option overwrites its earlier value, while --tap and
 * --wait-for add a step each time.
 */
#include "app/program/ProgramOptions.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <system_error>

namespace bloomhold {

namespace {

// Game seconds a single run may ask for (about four months): enough for any soak run, small
// enough that the frame count stays far from overflowing.
constexpr double kMaxSeconds = 1e7;

// Callers count on this not returning: the code after a failed check uses the value or index the
// check was guarding.
[[noreturn]] void Fail(const std::string& message) { throw UsageError(message); }

// The whole text must be the number: "60x" stops at the x, so ptr is not end and the result is
// false, though `out` already holds 60 by then. T sets the range, since from_chars reports an
// overflow as an error, and an unsigned T takes no minus sign. A leading space or '+' is refused
// too.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The fixed format takes "0.5" but no exponent: "1e3" is read as 1 and stops at the e, which fails
// the test for the end.
double ParseSeconds(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = text.empty() ? std::from_chars_result{text.data(), std::errc::invalid_argument}
                                        : std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // from_chars also reads "inf" and "nan". A NaN makes both range comparisons false and would
    // slip through without the isfinite test.
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value <= 0.0 || value > kMaxSeconds) {
        std::ostringstream message;
        // The cast prints the limit as 10000000; a double would come out as 1e+07.
        message << "--seconds needs a number of game seconds above 0 and at most " << static_cast<long long>(kMaxSeconds) << ", got '"
                << text << "'";
        Fail(message.str());
    }
    return value;
}

// Unlike ParseSeconds this accepts 0. The option then holds a value of 0, which still counts as
// given when CheckTogether asks for --seed.
double ParseAway(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = text.empty() ? std::from_chars_result{text.data(), std::errc::invalid_argument}
                                        : std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0.0 || value > kMaxSeconds) {
        std::ostringstream message;
        message << "--away needs a number of seconds from 0 to " << static_cast<long long>(kMaxSeconds) << ", got '" << text
                << "'";
        Fail(message.str());
    }
    return value;
}

// The full 64-bit range is allowed. One more than the largest value is refused as an overflow, and
// "-1" is refused instead of wrapping round.
std::uint64_t ParseSeed(std::string_view text) {
    std::uint64_t value = 0;
    if (!ParseWhole(text, value)) Fail("--seed needs a whole number from 0 to 18446744073709551615, got '" + std::string(text) + "'");
    return value;
}

// The value is signed, so "-5" parses and is then turned down by the range; 1 and 1000 themselves
// pass.
int ParseFps(std::string_view text) {
    int value = 0;
    if (!ParseWhole(text, value) || value < kFpsMin || value > kFpsMax)
        Fail("--fps needs a whole number of frames per second from " + std::to_string(kFpsMin) + " to " +
             std::to_string(kFpsMax) + ", got '" + std::string(text) + "'");
    return value;
}

// Zero is allowed. Whether the time lies within the run can't be judged here, because --seconds
// may come later in the arguments.
double ParseAt(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = text.empty() ? std::from_chars_result{text.data(), std::errc::invalid_argument}
                                        : std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0.0 || value > kMaxSeconds) {
        std::ostringstream message;
        message << "--at needs a number of game seconds from 0 to " << static_cast<long long>(kMaxSeconds) << ", got '" << text << "'";
        Fail(message.str());
    }
    return value;
}

// An empty path in the options means that no screenshot was asked for, so an empty name has to be
// refused here or it would pass for a missing option.
std::filesystem::path ParseScreenshot(std::string_view text) {
    if (text.empty()) Fail("--screenshot needs a file, got an empty name");
    return std::filesystem::path(std::string(text));
}

// Splits at the first small x: "640x480" gives 640 and 480, while "640x480x2" leaves "480x2" as
// the height, which ParseWhole refuses.
PictureSize ParsePictureSize(std::string_view text) {
    const auto x = text.find('x');
    PictureSize size;
    // The test for npos must come first. Without an x, x + 1 wraps to 0 and both substr calls
    // return the whole text, so "640" would pass as 640 by 640.
    if (x == std::string_view::npos || !ParseWhole(text.substr(0, x), size.width) || !ParseWhole(text.substr(x + 1), size.height) ||
        size.width < kPictureSideMin || size.width > kPictureSideMax || size.height < kPictureSideMin || size.height > kPictureSideMax)
        Fail("--screenshot-size needs WIDTHxHEIGHT in pixels, each from " + std::to_string(kPictureSideMin) + " to " +
             std::to_string(kPictureSideMax) + ", got '" + std::string(text) + "'");
    return size;
}

// A button's name, or a path of names ("Window/Button") without empty parts.
TapStep ParseStep(std::string_view option, std::string_view text) {
    // The empty test comes first because front() and back() need at least one character.
    if (text.empty() || text.front() == '/' || text.back() == '/' || text.find("//") != std::string_view::npos)
        Fail(std::string(option) + " needs a button's name or a path of names like Window/Button, got '" + std::string(text) + "'");
    return {std::string(text), option == "--tap"};
}

// Options that only make sense together.
void CheckTogether(const ProgramOptions& options) {
    // These checks run in order, and the later ones build on the earlier: from here on a
    // screenshot file implies a time.
    if (!options.screenshot.empty() && !options.screenshotAt) Fail("--screenshot needs --at SECONDS (the game time to take it at)");
    if (options.screenshotAt && options.screenshot.empty()) Fail("--at needs --screenshot FILE (where to write the picture)");
    // An equal time passes: --at 30 with --seconds 30 is accepted, 30.5 is not.
    if (options.screenshotAt && options.seconds && *options.screenshotAt > *options.seconds)
        Fail("--at is after the end of the run (--seconds); the screenshot would never be taken");
    if (options.screenshotSize && options.screenshot.empty()) Fail("--screenshot-size needs --screenshot FILE");
    // Asking for the file is enough, since a file without --at has already failed above.
    if (!options.script.empty() && options.screenshot.empty())
        Fail("--tap and --wait-for need --screenshot FILE --at SECONDS (they begin at that game time; the picture follows them)");
    if (!options.script.empty() && options.autoplay)
        Fail("--tap and --wait-for do not go with --autoplay (the automatic player would press too)");
    if (options.away && !options.seed) Fail("--away needs --seed (only the run's own clock can start later)");
}

// An empty path stands for the default folder in the options, so an empty argument is refused
// rather than quietly using the default.
std::filesystem::path ParseDataDir(std::string_view text) {
    if (text.empty()) Fail("--data-dir needs a folder, got an empty one");
    return std::filesystem::path(std::string(text));
}

}  // namespace

ProgramOptions ParseProgramOptions(std::span<const std::string_view> args) {
    ProgramOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Only arguments with two dashes are split, so "-h=1" ends up as an unknown option. The
        // split is at the first '=', so "--data-dir=a=b" gives the folder "a=b".
        if (arg.starts_with("--")) {
            if (const auto eq = arg.find('='); eq != std::string_view::npos) {
                name = arg.substr(0, eq);
                inlineValue = arg.substr(eq + 1);
            }
        }
        // The value of an option that takes one: after '=' or the next argument.
        auto value = [&]() -> std::string_view {
            // An inline value counts even when empty: "--seed=" hands an empty text to ParseSeed,
            // which refuses it, and does not reach for the next argument.
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) Fail(std::string(name) + " needs a value");
            // Moves the loop's own index, so the value is not read again as an option; a branch
            // must therefore call value() just once. The argument is taken as it is: "--seconds
            // -5" reaches ParseSeconds, which refuses it for its range.
            return args[++i];
        };
        // Stops "--headless=0" from switching on what it seems to switch off.
        auto noValue = [&] {
            if (inlineValue) Fail(std::string(name) + " takes no value, got '" + std::string(*inlineValue) + "'");
        };

        if (name == "--help" || name == "-h") {
            noValue();
            // Parsing goes on after --help, so a bad option next to it still throws.
            options.help = true;
        } else if (name == "--headless") {
            noValue();
            options.headless = true;
        } else if (name == "--autoplay") {
            noValue();
            options.autoplay = true;
        } else if (name == "--debug-panel") {
            noValue();
            options.debugPanel = true;
        } else if (name == "--seconds") {
            options.seconds = ParseSeconds(value());
        } else if (name == "--seed") {
            options.seed = ParseSeed(value());
        } else if (name == "--away") {
            options.away = ParseAway(value());
        } else if (name == "--data-dir") {
            options.dataDir = ParseDataDir(value());
        } else if (name == "--fps") {
            options.fps = ParseFps(value());
        } else if (name == "--screenshot") {
            options.screenshot = ParseScreenshot(value());
        } else if (name == "--at") {
            options.screenshotAt = ParseAt(value());
        } else if (name == "--screenshot-size") {
            options.screenshotSize = ParsePictureSize(value());
        } else if (name == "--tap" || name == "--wait-for") {
            // Both kinds of step share one list, which keeps them in the order they were given.
            options.script.push_back(ParseStep(name, value()));
        } else {
            Fail("unknown option '" + std::string(arg) + "'");
        }
    }
    CheckTogether(options);
    return options;
}

// The text is written by hand: the limits and defaults in it, such as 60 frames per second, have
// to be changed along with ProgramOptions.
std::string ProgramUsage() {
    return "usage: bloomhold [options]\n"
           "  --help            show this list and exit\n"
           "  --headless        run without a window (the default when there is no display)\n"
           "  --autoplay        let the automatic player play through the game's input\n"
           "  --seconds N       run N seconds of game time, then quit as the app would\n"
           "  --seed N          seed the game's randomness (and start the headless wall clock\n"
           "                    at a fixed date), so the same run can be repeated\n"
           "  --away SECONDS    with --seed: start the run's clock that long after the saved\n"
           "                    game's last date, as if the player had been away\n"
           "  --data-dir DIR    keep the saved game, the log and the analytics file in DIR\n"
           "                    (default $XDG_DATA_HOME/bloomhold or ~/.local/share/bloomhold)\n"
           "  --fps N           frames per second of the headless run (default 60)\n"
           "  --screenshot FILE --at SECONDS\n"
           "                    write a PNG of the screen at that game time, then quit (no\n"
           "                    display needed; works headless and with --autoplay)\n"
           "  --screenshot-size WxH\n"
           "                    the screenshot's size in pixels (default: the screen's, 1080x1920)\n"
           "  --tap NAME        (repeatable, not with --autoplay) from the --at game time on, tap\n"
           "                    the button NAME (or Window/Button) once it is on the screen, one\n"
           "                    after another; the screenshot follows a second after the last\n"
           "  --wait-for NAME   (repeatable, among the --tap steps) wait until the button NAME\n"
           "                    stands on the screen as for a tap, without tapping it\n"
           "  --debug-panel     show the developer's debug panel (F12 in the window shows and\n"
           "                    hides it)\n";
}

}  // namespace bloomhold
