// The real program opens its desktop module (the SDL backend) only when a run asks for a window
// or a screenshot: a headless run maps no SDL library at all, a screenshot run finds the module
// beside the program, and a missing or broken module ends the run with a message naming the
// file, never a crash. Each run is a process of its own, traced by the dynamic loader
// (LD_DEBUG=libs), which names every library it maps.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/desktop/DesktopModule.h"
#include "program_test_support.h"

extern char** environ;

namespace {

using namespace program_test;

struct Traced {
    int status = -1;
    std::string out;
    std::string err;

    bool ExitedWith(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
    // The loader's trace starts a library whose path holds `name` ("calling init: <path>").
    bool Maps(const std::string& name) const {
        std::istringstream lines(err);
        for (std::string line; std::getline(lines, line);)
            if (const auto at = line.find("calling init: "); at != std::string::npos && line.find(name, at) != std::string::npos)
                return true;
        return false;
    }
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `program` with this process's environment minus any display and loader trace, plus
// `extra`, tracing the libraries it loads into its stderr.
Traced RunTraced(const fs::path& program, std::vector<std::string> args, const TempDir& dir,
                 const std::map<std::string, std::string>& extra = {}) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry(*e);
        const auto name = entry.substr(0, entry.find('='));
        if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name.starts_with("LD_DEBUG")) continue;
        env.emplace_back(entry);
    }
    env.push_back("LD_DEBUG=libs");
    env.push_back(std::string("BLOOMHOLD_ASSETS=") + BLOOMHOLD_ASSETS_DIR);
    for (const auto& [name, value] : extra) env.push_back(name + "=" + value);
    args.insert(args.begin(), program.string());
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    const fs::path outFile = dir / "stdout.txt";
    const fs::path errFile = dir / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    Traced result;
    if (!spawned) return result;
    while (::waitpid(pid, &result.status, 0) < 0 && errno == EINTR) {
    }
    result.out = ReadFile(outFile);
    result.err = ReadFile(errFile);
    return result;
}

std::vector<std::string> HeadlessRun(const TempDir& dir) {
    return {"--autoplay", "--seconds", "1", "--seed", "7", "--data-dir", (dir / "data").string()};
}

std::vector<std::string> ScreenshotRun(const TempDir& dir) {
    return {"--headless", "--seed", "7", "--data-dir", (dir / "data").string(), "--screenshot", (dir / "shot.png").string(),
            "--at", "0.5"};
}

TEST(DesktopModule, RunsWithoutWindowOrScreenshotMapNoSdlLibrary) {
    struct Case {
        const char* what;
        bool headless;
    };
    for (const Case& c : {Case{"--headless", true}, Case{"no display", false}}) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        std::vector<std::string> args = HeadlessRun(dir);
        if (c.headless) args.insert(args.begin(), "--headless");
        const Traced run = RunTraced(BLOOMHOLD_PROGRAM, args, dir);
        ASSERT_TRUE(run.ExitedWith(0)) << run.err;
        ASSERT_TRUE(run.Maps("libstdc++.so.6")) << "the loader's trace is missing; this check would prove nothing";
        EXPECT_FALSE(run.Maps("libSDL2")) << run.err;
        EXPECT_EQ(run.err.find(bloomhold::kDesktopModuleFile), std::string::npos) << run.err;
    }
}

// The module draws the program's own scene: with a second engine of its own it would find no
// scene to draw and count no pictures.
TEST(DesktopModule, AScreenshotOpensTheModuleBesideTheProgramAndDrawsThroughIt) {
    const TempDir dir;
    const Traced run = RunTraced(BLOOMHOLD_PROGRAM, ScreenshotRun(dir), dir);
    ASSERT_TRUE(run.ExitedWith(0)) << run.err;
    EXPECT_TRUE(run.Maps((fs::path(BLOOMHOLD_PROGRAM).parent_path() / bloomhold::kDesktopModuleFile).string())) << run.err;
    EXPECT_TRUE(run.Maps("libSDL2_image")) << run.err;
    std::smatch counted;
    ASSERT_TRUE(std::regex_search(run.out, counted, std::regex(R"(screenshot .* \((\d+) pictures, (\d+) placeholders)"))) << run.out;
    EXPECT_GT(std::stoi(counted[1]) + std::stoi(counted[2]), 0) << run.out;
    EXPECT_TRUE(fs::exists(dir / "shot.png"));
}

// Without a display that shows a window, the window the module tries to open gives its own
// reason and the run goes on headless. (SDL's video start leaves a block of libdbus's behind,
// which the leak checker of a sanitizer build would report: that library's leak only is let go.)
TEST(DesktopModule, AWindowRunOpensTheModuleAndGoesOnHeadlessWhereNoWindowShows) {
    const TempDir dir;
    const fs::path suppressions = dir / "lsan.supp";
    std::ofstream(suppressions) << "leak:libdbus-1.so\n";
    const Traced run = RunTraced(BLOOMHOLD_PROGRAM, HeadlessRun(dir), dir,
                                 {{"DISPLAY", ":97"}, {"SDL_VIDEODRIVER", "offscreen"}, {"LSAN_OPTIONS", "suppressions=" + suppressions.string()}});
    ASSERT_TRUE(run.ExitedWith(0)) << run.err;
    EXPECT_TRUE(run.Maps(bloomhold::kDesktopModuleFile)) << run.err;
    EXPECT_NE(run.err.find("bloomhold: no display (SDL's video driver 'offscreen' shows no window); running headless"),
              std::string::npos)
        << run.err;
}

// The program linked into a folder of its own, where the module is missing or not a library.
TEST(DesktopModule, AMissingOrBrokenModuleIsNamedAndTheRunDoesNotCrash) {
    struct Case {
        const char* what;
        const char* moduleBytes;  // nullptr: no module file at all
        const char* expected;
    };
    const Case cases[] = {
        {"missing", nullptr, "No such file"},
        {"not a library", "this is not a shared object\n", "cannot open the desktop backend"},
        {"empty", "", "cannot open the desktop backend"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        const fs::path program = dir / "bloomhold";
        std::error_code linked;
        fs::create_hard_link(BLOOMHOLD_PROGRAM, program, linked);
        if (linked) fs::copy_file(BLOOMHOLD_PROGRAM, program);
        const fs::path module = dir / bloomhold::kDesktopModuleFile;
        if (c.moduleBytes != nullptr) std::ofstream(module, std::ios::binary) << c.moduleBytes;

        // A screenshot cannot be taken without it: the run says why and fails.
        const Traced shot = RunTraced(program, ScreenshotRun(dir), dir);
        EXPECT_TRUE(shot.ExitedWith(1)) << shot.err;
        EXPECT_NE(shot.err.find("bloomhold: no screenshot: cannot open the desktop backend " + module.string()),
                  std::string::npos)
            << shot.err;
        EXPECT_NE(shot.err.find(c.expected), std::string::npos) << shot.err;
        EXPECT_FALSE(fs::exists(dir / "shot.png"));

        // A window cannot open without it: the run goes on headless and says why.
        const Traced windowed = RunTraced(program, HeadlessRun(dir), dir, {{"DISPLAY", ":97"}});
        EXPECT_TRUE(windowed.ExitedWith(0)) << windowed.err;
        EXPECT_NE(windowed.err.find("bloomhold: cannot open the desktop backend " + module.string()), std::string::npos)
            << windowed.err;
        EXPECT_NE(windowed.err.find("; running headless"), std::string::npos) << windowed.err;
        EXPECT_FALSE(windowed.Maps("libSDL2")) << windowed.err;
    }
}

}  // namespace
