// The game's placeholder looks: which kind a name makes, how the nearest names win, and which
// frame art a plain button or panel takes.

#include <gtest/gtest.h>

#include "app/scene/GamePlaceholders.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

using bloomhold::PlaceholderKind;

TEST(GamePlaceholders, NamesTellTheKindsApart) {
    struct Case {
        const char* name;
        // True when the name is the object's own, false when it belongs to an ancestor; a field
        // name counts only in the first case.
        bool own;
        PlaceholderKind kind;
    };
    // The near misses matter most: "GameStart" contains "Star" but is Other, while "StarStart" is
    // Coin; "bgm" is Other, while "bg03" and "BG_02" are Field. Where a name holds two telling
    // words one kind has to win: "EnemyDie" is Effect, not Zombie, and "PetCage" is Box, not Pet.
    const Case cases[] = {
        {"Enemy01", false, PlaceholderKind::Zombie},   {"BossZombie", true, PlaceholderKind::Zombie},
        {"Player", false, PlaceholderKind::Hero},      {"HeroFigure", true, PlaceholderKind::Hero},
        {"Bullet(Clone)", true, PlaceholderKind::Bean}, {"RedBean", true, PlaceholderKind::Bean},
        {"Coin", true, PlaceholderKind::Coin},         {"DiamondDrop", true, PlaceholderKind::Coin},
        {"Star", true, PlaceholderKind::Coin},         {"BtnRestart", true, PlaceholderKind::Button},
        {"GameStart", true, PlaceholderKind::Other},   {"DropBox", true, PlaceholderKind::Box},
        {"PetCage", true, PlaceholderKind::Box},       {"Pet03", true, PlaceholderKind::Pet},
        {"Shadow", true, PlaceholderKind::Shadow},     {"EnemyDie", true, PlaceholderKind::Effect},
        {"bg03", true, PlaceholderKind::Field},        {"Background", true, PlaceholderKind::Field},
        {"Field", false, PlaceholderKind::Other},      {"bgm", true, PlaceholderKind::Other},
        {"", true, PlaceholderKind::Other},            {"Untagged", false, PlaceholderKind::Other},
        {"BG_02", true, PlaceholderKind::Field},       {"StarStart", true, PlaceholderKind::Coin},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bloomhold::KindOfName(c.name, c.own), c.kind) << c.name << (c.own ? " (own name)" : " (ancestor)");
}

TEST(GamePlaceholders, TheNearestNamesWinAndTheFieldDoesNotColourWhatStandsOnIt) {
    engine::HeadlessRunner runner;
    // The tree is Field > Enemy19 > Display > Figure, with Shadow beside Display, and Field > Temp
    // > Thing. The figure's kind comes from Enemy19, two levels up.
    auto& field = runner.scene().CreateObject("Field");
    auto& zombie = runner.scene().CreateObject("Enemy19", &field);
    auto& display = runner.scene().CreateObject("Display", &zombie);
    auto& figure = runner.scene().CreateObject("Figure", &display);
    auto& shadow = runner.scene().CreateObject("Shadow", &zombie);
    auto& temp = runner.scene().CreateObject("Temp", &field);
    auto& thing = runner.scene().CreateObject("Thing", &temp);
    // The zombie called "Pet Snatcher" is still a zombie: its object names speak first.
    EXPECT_EQ(bloomhold::KindOf(figure, "Pet Snatcher"), PlaceholderKind::Zombie);
    // The shadow's own name is nearer than its zombie parent's, so it wins.
    EXPECT_EQ(bloomhold::KindOf(shadow, "Shadow"), PlaceholderKind::Shadow);
    // The only telling name above Thing is Field, which does not pass its kind down. With the
    // object names silent, the second argument decides: "thing" gives Other and "coin_gold" gives
    // Coin.
    EXPECT_EQ(bloomhold::KindOf(thing, "thing"), PlaceholderKind::Other);
    EXPECT_EQ(bloomhold::KindOf(thing, "coin_gold"), PlaceholderKind::Coin);
    auto& button = runner.scene().CreateObject("Close");
    auto& icon = runner.scene().CreateObject("Icon", &button);
    // Only the parent gets the Button component, yet the icon below it must count as part of the
    // button.
    button.AddComponent<engine::Button>();
    EXPECT_EQ(bloomhold::KindOf(icon, "x"), PlaceholderKind::Button);
    // The guide the drawer asks answers with the kind's look.
    const bloomhold::GamePlaceholders guide;
    EXPECT_EQ(guide.LookOf(figure, "Pet Snatcher").fill, bloomhold::LookOfKind(PlaceholderKind::Zombie).fill);
}

// Name and component work together: "BtnClose" takes ui_close with a Button component and no art
// without one, while the panel names need no component.
TEST(GamePlaceholders, PlainButtonsAndPanelsTakeTheirFrameArtAndOtherRectanglesNone) {
    engine::HeadlessRunner runner;
    const bloomhold::GamePlaceholders guide;
    struct Case {
        const char* name;
        bool button;
        std::string_view art;
    };
    const Case cases[] = {
        {"BtnClose", true, "ui_close"}, {"BtnPlay", true, "ui_button"}, {"Panel", false, "ui_panel"},
        {"RewardPanel", false, "ui_panel"}, {"PhotoFrame", false, "ui_panel"}, {"ScoreBoard", false, "ui_panel"},
        {"BtnClose", false, ""},        {"Mask", false, ""},
    };
    // Each row makes a new object, so the two "BtnClose" rows do not share a Button component.
    for (const Case& c : cases) {
        auto& o = runner.scene().CreateObject(c.name);
        o.AddRectTransform();
        auto& image = o.AddComponent<engine::Image>();
        if (c.button) o.AddComponent<engine::Button>();
        EXPECT_EQ(guide.FrameArtOf(image), c.art) << c.name << (c.button ? " (a button)" : "");
    }
}

}  // namespace
