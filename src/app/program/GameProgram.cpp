#include "app/program/GameProgram.h"

#include <chrono>
#include <cmath>
#include <iomanip>
#include <memory>
#include <optional>
#include <ostream>
#include <system_error>
#include <thread>

#include "app/autoplay/AutoPlayer.h"
#include "app/desktop/DesktopModule.h"
#include "app/program/DataDirLock.h"
#include "app/program/LogFile.h"
#include "app/program/MissionReport.h"
#include "app/program/RunClock.h"
#include "app/program/SaveWatch.h"
#include "app/program/TapScript.h"
#include "app/scene/GameScene.h"
#include "UIFrameWork/manager/UIManager.h"
#include "screens/guide/GuideManager.h"
#include "battle/controller/GameController.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/random/Random.h"
#include "engine/time/WallClock.h"
#include "foundation/core/Singleton.h"
#include "foundation/stores/StoredProgressCheck.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/tables/TableError.h"
#include "foundation/tables/TableRules.h"
#include "platform/desktop/DesktopNativeSide.h"
#include "platform/native/CrossAndroid.h"

namespace bloomhold {

namespace {

// The windows open at a stall (what holds the game time), for the note on stderr.
std::string OpenWindowsNote() {
    auto manager = UIManager::Instance();
    if (!manager) return {};
    std::string note;
    for (WindowName id : manager->ShowedWindowNames()) note += (note.empty() ? " (open: " : ", ") + WindowNameText(id);
    if (!note.empty()) note += ")";
    if (auto guide = GuideManager::Instance(); guide && guide->IsGuiding() && guide->CurrentStep() != nullptr)
        note += " (guide " + std::to_string(guide->CurrentStep()->id) + " step " + std::to_string(guide->CurrentStep()->stepId) +
                " on screen)";
    return note;
}

// A seeded run's clock starts at the fixed start date, or later where the saved game already
// holds a later date (its last pause or quit, its last rebirth): time never runs back across
// runs of one saved game, so cooldowns counted from a stored date end, and a second run is
// still repeatable from its saved game.
// `away` seconds later still when the player is to have been away.
engine::DateTime SeededClockStart(const engine::PreferenceStore& saved, double away) {
    engine::DateTime start = RunClock::DefaultStart();
    for (const char* key : {"LastPauseTime", "RebornTime"}) {
        if (!saved.HasKey(key)) continue;
        if (const auto stored = engine::DateTime::ParseText(saved.GetString(key, "")); stored && start < *stored) start = *stored;
    }
    return start.AddMilliseconds(static_cast<std::int64_t>(std::llround(away * 1000.0)));
}

}  // namespace

namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

// A run whose game time stands still (a popup nobody closes holds it at scale 0) still ends:
// after this much real time per game second asked for, plus a minute.
constexpr double kRealSecondsPerGameSecond = 10.0;
constexpr double kRealSecondsSlack = 60.0;

// The player's own choices draw from a generator of their own, so they never shift the
// game's random sequence.
constexpr std::uint64_t kPlayerSeedMix = 0x9E3779B97F4A7C15ull;

#ifdef BLOOMHOLD_RELEASE_BUILD
constexpr bool kReleaseBuild = true;
#else
constexpr bool kReleaseBuild = false;
#endif

// Installs the game's store for the lifetime of the run, then puts the previous one back.
class InstalledStore {
public:
    explicit InstalledStore(const fs::path& file) {
        auto store = std::make_unique<engine::SqlitePreferenceStore>(file);
        store_ = store.get();
        previous_ = engine::Prefs::Install(std::move(store));
    }
    ~InstalledStore() { engine::Prefs::Install(std::move(previous_)); }
    InstalledStore(const InstalledStore&) = delete;
    InstalledStore& operator=(const InstalledStore&) = delete;

    const engine::SqlitePreferenceStore& Store() const { return *store_; }

private:
    engine::SqlitePreferenceStore* store_ = nullptr;
    std::unique_ptr<engine::PreferenceStore> previous_;
};

// The assets root for the run; restored afterwards so a test's root survives.
class InstalledAssetsRoot {
public:
    explicit InstalledAssetsRoot(const fs::path& root) : previous_(engine::TextAssets::Root()) {
        engine::TextAssets::SetRoot(root);
    }
    ~InstalledAssetsRoot() { engine::TextAssets::SetRoot(previous_); }
    InstalledAssetsRoot(const InstalledAssetsRoot&) = delete;
    InstalledAssetsRoot& operator=(const InstalledAssetsRoot&) = delete;

private:
    fs::path previous_;
};

bool DisplayPresent(const EnvLookup& env) { return env("DISPLAY").has_value() || env("WAYLAND_DISPLAY").has_value(); }

std::optional<fs::path> PrepareDataDir(const ProgramOptions& options, const EnvLookup& env, std::ostream& err) {
    std::optional<fs::path> dir = options.dataDir.empty() ? DefaultDataDir(env) : std::optional(options.dataDir);
    if (!dir) {
        err << "bloomhold: no data directory: neither XDG_DATA_HOME nor HOME names an absolute folder; "
               "pass --data-dir DIR\n";
        return std::nullopt;
    }
    std::error_code ec;
    fs::create_directories(*dir, ec);
    if (ec || !fs::is_directory(*dir)) {
        err << "bloomhold: cannot use the data directory " << dir->string() << ": "
            << (ec ? ec.message() : std::string("not a directory")) << '\n';
        return std::nullopt;
    }
    return dir;
}

double Seconds(SteadyClock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

int RunGame(const ProgramOptions& options, std::ostream& out, std::ostream& err, const ProgramEnvironment& environment) {
    const auto wallStart = SteadyClock::now();
    const EnvLookup& env = environment.env;

    const std::optional<fs::path> dataDir = PrepareDataDir(options, env, err);
    if (!dataDir) return 1;
    // One run per data directory: a second one would write the same saved game.
    const DataDirLock lock(*dataDir);
    if (!lock.Held()) {
        err << "bloomhold: " << lock.Problem() << "; not starting a second run on it\n";
        return 1;
    }
    const DataFiles files = DataFiles::In(*dataDir);
    const fs::path assets = AssetsRoot(env);
    if (!fs::is_directory(assets)) {
        err << "bloomhold: the assets folder " << assets.string() << " is missing; set BLOOMHOLD_ASSETS\n";
        return 1;
    }

    LogFile log(files.log);
    InstalledAssetsRoot assetsRoot(assets);
    InstalledStore store(files.prefs);
    if (const auto& moved = store.Store().MovedAsideTo())
        err << "bloomhold: the saved game " << files.prefs.string() << " was damaged; it was moved to "
            << moved->string() << " and a new game begins\n";
    if (!store.Store().IsPersistent())
        err << "bloomhold: the saved game " << files.prefs.string() << " cannot be used (" << store.Store().Problem()
            << "); it is left where it is and this run is not saved\n";

    if (options.seed) engine::Random::Global().Seed(*options.seed);
    const std::uint64_t seed = engine::Random::Global().SeedValue();
    // A repeatable run reads dates from its own clock; otherwise the system's.
    std::optional<RunClock> runClock;
    std::optional<engine::ScopedWallClock> installedClock;
    if (options.seed) {
        runClock.emplace(SeededClockStart(store.Store(), options.away.value_or(0.0)));
        installedClock.emplace(*runClock);
    }

    // Every table, before anything of the game exists: a bad one stops the run here.
    try {
        LoadAndCheckGameTables();
    } catch (const TableError& e) {
        err << "bloomhold: the game data is broken: " << e.what() << '\n';
        return 1;
    }
    // The saved game's standing, held inside what the tables allow, so the game reaches a fight.
    if (const int held = CheckStoredProgress(ConfigTables::Get()); held > 0)
        err << "bloomhold: " << held << " stored value(s) of the saved game were out of range and were held to the "
               "nearest valid one (see the log)\n";

    Singletons::ResetAll();
    engine::HeadlessRunner runner(1.0 / options.fps);
    engine::Engine& engine = runner.engine();
    // The desktop backend only when the run needs it (a window, a screenshot): a headless run
    // does not load it nor the libraries under it.
    const bool shooting = !options.screenshot.empty() && options.screenshotAt;
    const bool windowWanted = !options.headless && DisplayPresent(env);
    const DesktopBackend* backend = environment.desktop;
    std::string backendProblem;
    if (backend == nullptr && (shooting || windowWanted)) backend = OpenDesktopModule(&backendProblem);
    if (shooting && backend == nullptr) {
        err << "bloomhold: no screenshot: " << backendProblem << '\n';
        return 1;
    }
    // The desktop window when asked for and a display is there; its sound before anything plays.
    std::unique_ptr<DesktopWindow> desktop;
    engine::Ref<Cheat> debugPanel;
    if (!options.headless) {
        std::string why = windowWanted ? backendProblem : "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        engine::sdl::DesktopOptions window;
        if (options.debugPanel || !kReleaseBuild)
            window.onDeveloperKey = [&debugPanel] {
                if (debugPanel) debugPanel->ToggleShown();
            };
        if (windowWanted && backend != nullptr) desktop = backend->OpenWindow(engine, window, &why);
        if (!desktop) err << "bloomhold: " << why << "; running headless\n";
        if (desktop && !backend->InstallAudio(engine, &why)) err << "bloomhold: " << why << "; the game is silent\n";
        if (desktop) backend->InstallLinks(engine);
    }
    // The screenshot at its game time, or once the scripted taps from that time on are made.
    const auto takeScreenshot = [&](double at) {
        const PictureSize size = options.screenshotSize.value_or(PictureSize{});
        return backend->AddScreenshot(engine, options.screenshot, at, size.width, size.height);
    };
    std::unique_ptr<DesktopScreenshot> screenshot;
    std::optional<TapScript> taps;
    if (shooting && options.script.empty()) screenshot = takeScreenshot(*options.screenshotAt);
    if (shooting && !options.script.empty()) taps.emplace(engine, options.script, *options.screenshotAt);
    std::optional<MissionReport> report;
    std::optional<AutoPlayer> player;
    try {
        DesktopNativeSide::Install(engine, DesktopNativeSettings::ForDataDir(files.dir));
        (void)CrossAndroid::Instance();
        GameScene game = BuildGameScene(runner.scene());
        debugPanel = game.debugPanel;
        if (options.debugPanel && debugPanel) debugPanel->ShowAtStart();
        GameController* controller = game.battle.controller.Get();
        if (controller == nullptr) throw std::runtime_error("the scene has no game controller");
        report.emplace(out);
        report->Attach(*controller);
        // The scene's own window manager (asking for its instance now would make a second).
        for (UIManager* ui : engine.scene().FindComponents<UIManager>()) report->CountWindows(*ui);
        if (options.autoplay) {
            AutoPlayerSettings settings;
            settings.seed = seed ^ kPlayerSeedMix;
            player.emplace(engine, settings);
            player->Attach(*controller);
        }
    } catch (const TableError& e) {
        err << "bloomhold: the game data is broken: " << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        err << "bloomhold: cannot build the game: " << e.what() << '\n';
        return 1;
    }

    if (!desktop && !options.seconds && !options.autoplay && !shooting)
        err << "bloomhold: running headless with nobody playing; stop with Ctrl-C\n";

    const double frameDelta = runner.FrameDelta();
    // A headless run also ends at its screenshot, so it is simulated as fast as one that has
    // --seconds.
    const std::optional<double> endAt = options.seconds ? options.seconds : shooting ? options.screenshotAt : std::nullopt;
    const double realCap = endAt ? *endAt * kRealSecondsPerGameSecond + kRealSecondsSlack : 0.0;
    const auto pacedStart = SteadyClock::now();
    SaveWatch saveWatch(store.Store(), err);
    std::uint64_t frames = 0;
    for (;;) {
        if (environment.stopRequested != nullptr && environment.stopRequested->load()) break;
        if (screenshot != nullptr && screenshot->Taken()) break;
        if (engine.HasQuit()) break;  // the app quit itself (the debug panel's quit button)
        if (options.seconds && engine.clock().GameTime() + 1e-9 >= *options.seconds) break;
        if (endAt) {
            if (engine.clock().RealtimeSinceStartup() >= realCap) {
                err << "bloomhold: game time stood still at " << engine.clock().GameTime() << " s for too long; quitting"
                    << OpenWindowsNote() << "\n";
                break;
            }
        } else if (!desktop) {
            // Nothing says when to stop: run at the speed of real time.
            std::this_thread::sleep_until(pacedStart + std::chrono::duration_cast<SteadyClock::duration>(
                                                           std::chrono::duration<double>(frames * frameDelta)));
        }
        log.FlushIfDue();
        if (player) player->BeforeFrame();
        if (taps) {
            taps->BeforeFrame();
            if (!taps->Error().empty()) break;
            if (taps->Done() && screenshot == nullptr) screenshot = takeScreenshot(0.0);
        }
        if (desktop) {
            if (!desktop->RunFrame()) break;  // the window was closed: the app has quit
        } else {
            runner.Step();
        }
        report->FlushLines();  // the frame's writes are committed: its lines may go out
        saveWatch.Check();
        ++frames;
    }
    runner.Quit();
    saveWatch.Check();

    if (screenshot != nullptr && screenshot->Succeeded()) {
        const engine::sdl::DrawCounts& drawn = screenshot->Counts();
        out << "screenshot " << screenshot->File().string() << " at game time " << std::fixed << std::setprecision(2)
            << engine.clock().GameTime() << " s (" << drawn.pictures << " pictures, " << drawn.placeholders << " placeholders, "
            << drawn.labels << " of them named" << (drawn.labels > 0 ? ": " + drawn.firstLabel + ", ..." : std::string()) << ")\n";
    }
    report->FlushLines();
    RunSummary summary = report->Summarize();
    summary.gameSeconds = engine.clock().GameTime();
    summary.wallSeconds = Seconds(SteadyClock::now() - wallStart);
    summary.seed = seed;
    summary.saved = store.Store().IsSaving();
    summary.notSavedBecause = store.Store().NotSavingBecause();
    out << summary.ToJson() << '\n' << std::flush;
    if (shooting && (screenshot == nullptr || !screenshot->Succeeded())) {
        err << "bloomhold: no screenshot: ";
        if (taps && !taps->Error().empty()) err << taps->Error();
        else if (screenshot != nullptr && screenshot->Taken()) err << screenshot->Error();
        else if (taps && taps->Started())
            err << "the run ended after " << taps->Steps() << " of the " << options.script.size() << " --tap and --wait-for steps";
        else err << "the run ended before game time " << *options.screenshotAt << " s";
        err << '\n';
        return 1;
    }
    return 0;
}

int RunProgram(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
               const ProgramEnvironment& environment) {
    ProgramOptions options;
    try {
        options = ParseProgramOptions(args);
    } catch (const UsageError& e) {
        err << "bloomhold: " << e.what() << "\n" << ProgramUsage();
        return 2;
    }
    if (options.help) {
        out << ProgramUsage();
        return 0;
    }
    return RunGame(options, out, err, environment);
}

}  // namespace bloomhold
