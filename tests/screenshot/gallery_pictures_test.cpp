// The pictures the gallery shows, taken by the program as scripts/screenshots.sh takes them: a
// fight played by the automatic player and the main screen of a returning player. Neither is
// blank, and every sprite with a name in them is drawn from its picture (the program's
// screenshot line counts the placeholders the drawer fell back to and those carrying a name).

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "screenshot/screenshot_test_support.h"

namespace {

struct Drawn {
    int pictures = -1;
    int placeholders = -1;
    int named = -1;
    std::string firstNamed;
};

// The counts of the program's "screenshot FILE at game time T s (...)" line.
Drawn DrawnOf(const std::string& out) {
    static const std::regex line(R"(screenshot .* at game time [0-9.]+ s \((\d+) pictures, (\d+) placeholders, (\d+) of them named(: ([^,]*))?)");
    std::smatch m;
    Drawn d;
    if (!std::regex_search(out, m, line)) return d;
    d.pictures = std::stoi(m[1]);
    d.placeholders = std::stoi(m[2]);
    d.named = std::stoi(m[3]);
    d.firstNamed = m[5];
    return d;
}

class GalleryPictures : public ::testing::Test {
protected:
    // Takes the picture and checks it: written, not blank, no named sprite as a placeholder.
    void Shoot(const std::string& name, std::vector<std::string> args) {
        const auto file = dir_ / (name + ".png");
        args.insert(args.end(), {"--headless", "--screenshot", file.string(), "--screenshot-size", "540x960"});
        const screenshot_test::ProgramRun run = screenshot_test::RunProgram(args);
        ASSERT_EQ(run.code, 0) << run.err;
        screenshot_test::KeepToLookAt(file, name + ".png");
        const screenshot_test::Png png(file);
        ASSERT_TRUE(png.Loaded()) << name;
        EXPECT_EQ(png.Width(), 540);
        EXPECT_GT(png.DistinctColours(12), 12) << name << " is nearly blank";
        const Drawn drawn = DrawnOf(run.out);
        EXPECT_GT(drawn.pictures, 20) << name << ": " << run.out;
        EXPECT_EQ(drawn.named, 0) << name << ": a placeholder is drawn for the sprite " << drawn.firstNamed;
    }

    screenshot_test::ScratchDir dir_{"gallery"};
};

TEST_F(GalleryPictures, AFightAndTheMainScreenShowEveryNamedSpriteDrawn) {
    // An early fight of a new game, with the mission strip and its boss badge over it.
    Shoot("fight", {"--autoplay", "--seed", "7", "--data-dir", (dir_ / "new").string(), "--at", "60"});
    // A saved game some missions on, opened again: the main screen over its fight.
    const std::string data = (dir_ / "played").string();
    const screenshot_test::ProgramRun played =
        screenshot_test::RunProgram({"--headless", "--autoplay", "--seed", "7", "--data-dir", data, "--seconds", "240"});
    ASSERT_EQ(played.code, 0) << played.err;
    Shoot("main", {"--seed", "7", "--data-dir", data, "--at", "3.5"});
}

}  // namespace
