// The program's screenshot options: --screenshot FILE --at SECONDS written by a headless
// autoplay run, and the mistakes a user can make with them.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <SDL_image.h>

#include "app/program/GameProgram.h"
#include "app/program/ProgramOptions.h"

namespace {

std::string UsageErrorOf(std::vector<std::string_view> args) {
    try {
        bloomhold::ParseProgramOptions(args);
    } catch (const bloomhold::UsageError& e) {
        return e.what();
    }
    return "accepted";
}

TEST(ScreenshotOptions, TheFileAndTheGameTimeGoTogether) {
    const std::vector<std::string_view> args{"--headless", "--screenshot", "out/fight.png", "--at", "12.5"};
    const auto options = bloomhold::ParseProgramOptions(args);
    EXPECT_EQ(options.screenshot, "out/fight.png");
    EXPECT_EQ(options.screenshotAt, 12.5);
    const std::vector<std::string_view> joined{"--screenshot=a.png", "--at=0"};
    EXPECT_EQ(bloomhold::ParseProgramOptions(joined).screenshotAt, 0.0);

    struct Case {
        std::vector<std::string_view> args;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{"--screenshot", "a.png"}, "--screenshot needs --at"},
        {{"--at", "3"}, "--at needs --screenshot"},
        {{"--screenshot", "", "--at", "3"}, "--screenshot needs a file"},
        {{"--screenshot", "a.png", "--at", "-1"}, "got '-1'"},
        {{"--screenshot", "a.png", "--at", "soon"}, "got 'soon'"},
        {{"--screenshot", "a.png", "--at", "nan"}, "got 'nan'"},
        {{"--screenshot", "a.png", "--at", "20", "--seconds", "10"}, "--at is after the end of the run"},
        {{"--screenshot"}, "--screenshot needs a value"},
    };
    for (const Case& c : cases) EXPECT_NE(UsageErrorOf(c.args).find(c.expected), std::string::npos) << UsageErrorOf(c.args);
    EXPECT_NE(bloomhold::ProgramUsage().find("--screenshot FILE --at SECONDS"), std::string::npos);
}

class ScreenshotRun : public ::testing::Test {
protected:
    void SetUp() override {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        dir_ = std::filesystem::temp_directory_path() / ("bloomhold-shot-run-" + std::to_string(stamp));
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    int Run(std::vector<std::string> args) {
        std::vector<std::string_view> views(args.begin(), args.end());
        bloomhold::ProgramEnvironment environment;
        environment.env = [](const char* name) -> std::optional<std::string> {
            if (std::string_view(name) == "BLOOMHOLD_ASSETS") return BLOOMHOLD_ASSETS_DIR;
            return std::nullopt;
        };
        out_.str("");
        err_.str("");
        return bloomhold::RunProgram(views, out_, err_, environment);
    }

    std::filesystem::path dir_;
    std::ostringstream out_, err_;
};

TEST_F(ScreenshotRun, AHeadlessAutoplayRunWritesThePictureAtItsGameTimeAndQuits) {
    const auto file = dir_ / "shots" / "fight.png";
    ASSERT_EQ(Run({"--headless", "--autoplay", "--seed", "5", "--data-dir", (dir_ / "data").string(), "--screenshot",
                   file.string(), "--at", "9"}),
              0)
        << err_.str();
    EXPECT_NE(out_.str().find("screenshot " + file.string() + " at game time 9.0"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("\"game_seconds\":9.0"), std::string::npos) << out_.str();
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
    SDL_FreeSurface(png);
}

TEST_F(ScreenshotRun, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
    std::filesystem::create_directories(dir_);
    const auto blocker = dir_ / "not-a-folder";
    { std::ofstream(blocker) << "x"; }
    const auto file = blocker / "fight.png";
    EXPECT_EQ(Run({"--headless", "--data-dir", (dir_ / "data").string(), "--screenshot", file.string(), "--at", "1"}), 1);
    EXPECT_NE(err_.str().find(file.string()), std::string::npos) << err_.str();
}

}  // namespace
