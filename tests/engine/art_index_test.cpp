// The art manifest: which file draws a sprite name, at which size, pivot and nine-slice border,
// and the readable reason for a bad entry.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/render/ArtIndex.h"

namespace {

// Parses art manifests from inline JSON and looks entries up by name. Parse keeps one entry for
// each name, fills in a middle pivot where none is given, and throws std::runtime_error with the
// reason when an entry cannot be used; a manifest file that does not exist is no error and gives
// an empty index. Several names may share one file.
TEST(ArtIndexTest, NamesFindTheirFileSizePivotAndBorder) {
    const engine::ArtIndex index = engine::ArtIndex::Parse(R"({ "art": [
        {"name": "player01", "file": "Art/Hero/player01.svg", "size": [220, 300], "pivot": [0.5, 0.0]},
        {"name": "Shambler", "file": "Art/Zombie/enemy01.svg", "size": [180, 240]},
        {"name": "enemy01", "file": "Art/Zombie/enemy01.svg", "size": [180, 240]},
        {"name": "ui_panel", "file": "Art/UI/panel.svg", "size": [160, 160], "border": [40, 30, 20, 10]},
        {"name": "player01", "file": "Art/Other.svg", "size": [1, 1]} ] })");
    ASSERT_EQ(index.Entries().size(), 4u);  // the second "player01" is dropped
    const engine::ArtEntry* hero = index.Find("player01");
    ASSERT_NE(hero, nullptr);
    // The first entry of a repeated name wins: Art/Other.svg with its size of 1 x 1 leaves no
    // trace.
    EXPECT_EQ(hero->file, "Art/Hero/player01.svg");
    EXPECT_EQ(hero->size.x, 220.0f);
    EXPECT_EQ(hero->pivot.y, 0.0f);
    EXPECT_FALSE(hero->Sliced());
    EXPECT_EQ(index.Find("Shambler")->file, index.Find("enemy01")->file);
    EXPECT_EQ(index.Find("Shambler")->pivot.x, 0.5f);  // the default pivot is the middle
    const engine::ArtEntry* panel = index.Find("ui_panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Sliced());
    // A border is left, bottom, right, top, so index 1 is the bottom edge.
    EXPECT_EQ(panel->border[1], 30.0f);
    EXPECT_EQ(index.Find("nobody"), nullptr);
}

TEST(ArtIndexTest, BadEntriesAreRefusedWithTheirName) {
    struct Case {
        const char* json;
        const char* reason;  // a part of the message
    };
    const Case cases[] = {
        {R"({"sprites": []})", "\"art\" list"},
        {R"({"art": [{"file": "a.svg", "size": [1, 1]}]})", "\"name\""},
        {R"({"art": [{"name": "coin", "size": [1, 1]}]})", "art 'coin' needs a \"file\""},
        {R"({"art": [{"name": "coin", "file": "a.svg"}]})", "art 'coin' has no \"size\""},
        {R"({"art": [{"name": "coin", "file": "a.svg", "size": [0, 4]}]})", "above 0"},
        {R"({"art": [{"name": "coin", "file": "a.svg", "size": [4]}]})", "[x, y]"},
        {R"({"art": [{"name": "coin", "file": "a.svg", "size": [4, 4], "border": [1, 2, 3]}]})", "[l, b, r, t]"},
        {R"({"art": [{"name": "coin", "file": "a.svg", "size": [4, 4], "border": [1, -2, 3, 4]}]})", "negative"},
    };
    for (const Case& c : cases) {
        try {
            (void)engine::ArtIndex::Parse(c.json);
            // Reached only when bad JSON was taken; the message shows which one, and the loop goes
            // on to the next case.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST(ArtIndexTest, AMissingManifestIsAnEmptyIndex) {
    const engine::ArtIndex index = engine::ArtIndex::Load("Art/no_such_manifest");
    // Find still works on the empty index and returns null, so a caller need not ask first whether
    // a manifest was there.
    EXPECT_TRUE(index.Entries().empty());
    EXPECT_EQ(index.Find("coin"), nullptr);
}

}  // namespace
