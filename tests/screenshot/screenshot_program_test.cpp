// The program's screenshot options: --screenshot FILE --at SECONDS written by a headless
// autoplay run, at the screen's size or scaled to --screenshot-size, after a scripted path of
// --tap presses; and the mistakes a user can make with them.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/program/ProgramOptions.h"
#include "screenshot/screenshot_test_support.h"

namespace {

// Checks the screenshot options in two layers. Parsing alone turns argument lists into option
// fields or, through `UsageErrorOf`, into the text of the thrown usage error. Whole runs go
// through the `ScreenshotRun` fixture, which runs the program in this process, keeps its output
// for the checks and failure messages, and lets the written PNG be compared pixel by pixel. Where
// runs share a data folder their order matters: an autoplay run saves a game there first, and the
// later runs open it.
std::string UsageErrorOf(std::vector<std::string_view> args) {
    try {
        bloomhold::ParseProgramOptions(args);
    } catch (const bloomhold::UsageError& e) {
        return e.what();
    }
    // Holds none of the fragments the cases look for, so an argument list that is wrongly accepted
    // fails its case and shows this word in the message.
    return "accepted";
}

TEST(ScreenshotOptions, TheFileAndTheGameTimeGoTogether) {
    const std::vector<std::string_view> args{"--headless", "--screenshot", "out/fight.png", "--at", "12.5"};
    const auto options = bloomhold::ParseProgramOptions(args);
    EXPECT_EQ(options.screenshot, "out/fight.png");
    EXPECT_EQ(options.screenshotAt, 12.5);
    // The same options joined by `=`, and without `--headless`. Zero is the earliest time
    // accepted; -1 is refused below.
    const std::vector<std::string_view> joined{"--screenshot=a.png", "--at=0"};
    EXPECT_EQ(bloomhold::ParseProgramOptions(joined).screenshotAt, 0.0);
    const std::vector<std::string_view> scripted{"--screenshot", "a.png", "--at", "4", "--screenshot-size", "540x960",
                                                 "--tap", "BtnPlayer", "--wait-for", "PlayerWindow/BtnClose", "--tap=PlayerWindow/BtnClose"};
    const auto withTaps = bloomhold::ParseProgramOptions(scripted);
    ASSERT_TRUE(withTaps.screenshotSize);
    EXPECT_EQ(withTaps.screenshotSize->width, 540);
    EXPECT_EQ(withTaps.screenshotSize->height, 960);
    // Taps and waits share one list in command-line order, with true for a tap and false for a
    // wait; a name with a slash stays whole.
    EXPECT_EQ(withTaps.script, (std::vector<bloomhold::TapStep>{{"BtnPlayer", true}, {"PlayerWindow/BtnClose", false},
                                                                 {"PlayerWindow/BtnClose", true}}));

    struct Case {
        std::vector<std::string_view> args;
        // A fragment of the message, not all of it, so the wording around it can change.
        std::string expected;
    };
    // Each list is meant to break one rule. "nan" has a case of its own because it compares false
    // with every bound, so a plain "less than zero" check would let it through; a time of 20 in a
    // run of 10 seconds shows the two options checked against each other.
    const std::vector<Case> cases = {
        {{"--screenshot", "a.png"}, "--screenshot needs --at"},
        {{"--at", "3"}, "--at needs --screenshot"},
        {{"--screenshot", "", "--at", "3"}, "--screenshot needs a file"},
        {{"--screenshot", "a.png", "--at", "-1"}, "got '-1'"},
        {{"--screenshot", "a.png", "--at", "soon"}, "got 'soon'"},
        {{"--screenshot", "a.png", "--at", "nan"}, "got 'nan'"},
        {{"--screenshot", "a.png", "--at", "20", "--seconds", "10"}, "--at is after the end of the run"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot-size", "540x960"}, "--screenshot-size needs --screenshot FILE"},
        {{"--screenshot", "a.png", "--at", "1", "--screenshot-size", "540"}, "got '540'"},
        {{"--screenshot", "a.png", "--at", "1", "--screenshot-size", "540x"}, "got '540x'"},
        {{"--screenshot", "a.png", "--at", "1", "--screenshot-size", "0x960"}, "got '0x960'"},
        {{"--screenshot", "a.png", "--at", "1", "--screenshot-size", "540x99999"}, "got '540x99999'"},
        {{"--screenshot", "a.png", "--at", "1", "--screenshot-size", "-540x960"}, "got '-540x960'"},
        {{"--tap", "BtnPlayer"}, "--tap and --wait-for need --screenshot FILE --at SECONDS"},
        {{"--wait-for", "BtnPlayer"}, "--tap and --wait-for need --screenshot FILE --at SECONDS"},
        {{"--screenshot", "a.png", "--at", "1", "--wait-for", "/BtnClose"}, "--wait-for needs a button's name"},
        {{"--screenshot", "a.png", "--at", "1", "--tap", ""}, "--tap needs a button's name"},
        {{"--screenshot", "a.png", "--at", "1", "--tap", "Window//BtnClose"}, "got 'Window//BtnClose'"},
        {{"--screenshot", "a.png", "--at", "1", "--tap", "BtnClose/"}, "got 'BtnClose/'"},
        {{"--screenshot", "a.png", "--at", "1", "--autoplay", "--tap", "BtnPlayer"}, "--tap and --wait-for do not go with --autoplay"},
    };
    for (const Case& c : cases) EXPECT_NE(UsageErrorOf(c.args).find(c.expected), std::string::npos) << UsageErrorOf(c.args);
    for (const char* option : {"--screenshot FILE --at SECONDS", "--screenshot-size WxH", "--tap NAME", "--wait-for NAME"})
        EXPECT_NE(bloomhold::ProgramUsage().find(option), std::string::npos) << option;
}

class ScreenshotRun : public ::testing::Test {
protected:
    // Returns the exit code for the caller to assert on. Each call overwrites `out_` and `err_`,
    // so output must be checked before the next run.
    int Run(const std::vector<std::string>& args) {
        const screenshot_test::ProgramRun run = screenshot_test::RunProgram(args);
        out_ = run.out;
        err_ = run.err;
        return run.code;
    }

    screenshot_test::ScratchDir dir_{"shot-run"};
    std::string out_, err_;
};

TEST_F(ScreenshotRun, AHeadlessAutoplayRunWritesThePictureAtItsGameTimeAndQuits) {
    // The scratch folder exists but "shots" inside it does not, so the run has to create it to
    // succeed.
    const auto file = dir_ / "shots" / "fight.png";
    ASSERT_EQ(Run({"--headless", "--autoplay", "--seed", "5", "--data-dir", (dir_ / "data").string(), "--screenshot",
                   file.string(), "--at", "9"}),
              0)
        << err_;
    // The match ends after the first decimal, so a frame landing slightly past the mark, such as
    // 9.02, still passes.
    EXPECT_NE(out_.find("screenshot " + file.string() + " at game time 9.0"), std::string::npos) << out_;
    // No `--seconds` is given, so a game time of 9.0 here shows that taking the picture ended the
    // run.
    EXPECT_NE(out_.find("\"game_seconds\":9.0"), std::string::npos) << out_;
    const screenshot_test::Png png(file);
    ASSERT_TRUE(png.Loaded()) << IMG_GetError();
    EXPECT_EQ(png.Width(), 1080);
    EXPECT_EQ(png.Height(), 1920);
}

TEST_F(ScreenshotRun, TheScaledPictureIsTheScreensPictureAtItsSize) {
    const auto full = dir_ / "full.png";
    const auto half = dir_ / "half.png";
    // Each shot has its own data folder, so the second run starts a new game as the first did
    // instead of opening its save; with the same seed and time, only the size should differ.
    struct Shot {
        std::filesystem::path file;
        const char* data;
        const char* size;
    };
    for (const Shot& shot : {Shot{full, "a", "1080x1920"}, Shot{half, "b", "540x960"}})
        ASSERT_EQ(Run({"--headless", "--autoplay", "--seed", "5", "--data-dir", (dir_ / shot.data).string(), "--screenshot",
                       shot.file.string(), "--at", "9", "--screenshot-size", shot.size}),
                  0)
            << err_;
    const screenshot_test::Png big(full), small(half);
    // Stops here on failure, since the size and pixel reads below use the decoded surface.
    ASSERT_TRUE(big.Loaded() && small.Loaded());
    ASSERT_EQ(small.Width(), 540);
    ASSERT_EQ(small.Height(), 960);
    // Each pixel of the half-size picture is near the blend of the four it stands for.
    int far = 0;
    // Steps of 7 end exactly on the last pixel: x reaches 539 and y 959, whose blocks end at 1079
    // and 1919 in the full picture.
    for (int y = 0; y < 960; y += 7)
        for (int x = 0; x < 540; x += 7) {
            const screenshot_test::Rgb a = big.AtTopLeft(2 * x, 2 * y), b = big.AtTopLeft(2 * x + 1, 2 * y);
            const screenshot_test::Rgb c = big.AtTopLeft(2 * x, 2 * y + 1), d = big.AtTopLeft(2 * x + 1, 2 * y + 1);
            const screenshot_test::Rgb blend{(a.r + b.r + c.r + d.r) / 4, (a.g + b.g + c.g + d.g) / 4, (a.b + b.b + c.b + d.b) / 4};
            far += screenshot_test::Near(small.AtTopLeft(x, y), blend, 24) ? 0 : 1;
        }
    // There are 78 * 138 = 10764 samples, so just over half a percent may differ.
    EXPECT_LT(far, 60) << "of " << (540 / 7 + 1) * (960 / 7 + 1) << " samples";
}

TEST_F(ScreenshotRun, AScriptedTapOpensAScreenBeforeThePictureAndAMissingButtonIsAnError) {
    // A saved game past the tutorial, then a run without the automatic player that taps the
    // hero tab from game second 1 on.
    const auto data = (dir_ / "data").string();
    // Must come first: the three runs below open the game this one saves.
    ASSERT_EQ(Run({"--headless", "--autoplay", "--seed", "7", "--data-dir", data, "--seconds", "240"}), 0) << err_;
    const auto main = dir_ / "main.png";
    const auto hero = dir_ / "hero.png";
    ASSERT_EQ(Run({"--headless", "--seed", "7", "--data-dir", data, "--screenshot", main.string(), "--at", "4"}), 0) << err_;
    // With a tap, `--at` is when the script begins and the picture follows later, so the check
    // below leaves out the time.
    ASSERT_EQ(Run({"--headless", "--seed", "7", "--data-dir", data, "--screenshot", hero.string(), "--at", "1", "--tap", "BtnPlayer"}), 0)
        << err_;
    EXPECT_NE(out_.find("screenshot " + hero.string() + " at game time"), std::string::npos) << out_;
    screenshot_test::KeepToLookAt(hero, "tapped-hero.png");
    // The hero screen covers the middle of the main screen.
    const screenshot_test::Png before(main), after(hero);
    ASSERT_TRUE(before.Loaded() && after.Loaded());
    int changed = 0, samples = 0;
    // 22 rows of 18 points make 396 samples, so more than 198 must change.
    for (int y = 400; y < 1500; y += 50)
        for (int x = 100; x < 1000; x += 50, ++samples) changed += screenshot_test::Near(before.AtTopLeft(x, y), after.AtTopLeft(x, y), 12) ? 0 : 1;
    EXPECT_GT(changed, samples / 2);

    const auto none = dir_ / "none.png";
    EXPECT_EQ(Run({"--headless", "--seed", "7", "--data-dir", data, "--screenshot", none.string(), "--at", "1", "--tap", "BtnNobodyMade"}), 1);
    EXPECT_NE(err_.find("no screenshot: --tap BtnNobodyMade: no button of that name"), std::string::npos) << err_;
    // A failed script must leave no picture behind.
    EXPECT_FALSE(std::filesystem::exists(none));
}

TEST_F(ScreenshotRun, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
    // A plain file standing where a folder is needed makes the path below impossible to create,
    // whatever permissions the test runs with.
    const auto blocker = dir_ / "not-a-folder";
    { std::ofstream(blocker) << "x"; }
    const auto file = blocker / "fight.png";
    EXPECT_EQ(Run({"--headless", "--data-dir", (dir_ / "data").string(), "--screenshot", file.string(), "--at", "1"}), 1);
    EXPECT_NE(err_.find(file.string()), std::string::npos) << err_;
}

}  // namespace
