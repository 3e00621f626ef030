/*
 * Drives the floating damage numbers through their manager and checks what a player would see and
 * what the pool holds afterwards. A hit goes in through ShowDamage, which takes a number from
 * textPool and fills its label, colours, sorting order and position. The headless runner then
 * moves time on until one clip length of game time has passed and the number is back in the pool.
 * Tests read the outcome from the pool's counters and from the number objects in the scene, which
 * stay there while inactive. Because objects are reused, several tests depend on which object the
 * pool hands out next.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/damage/DamageText.h"
#include "battle/damage/DamageTextRise.h"
#include "battle/damage/DamageTxtManager.h"
#include "battle/damage/IDamageNumbers.h"
#include "foundation/core/Seam.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

using bloomhold::DamageText;
using bloomhold::DamageTxtManager;
using bloomhold::DamageType;
using engine::Vec3;

class DamageNumbersTest : public ::testing::Test {
protected:
    // Dereferences the wired label without a check, so it may only be called on a number whose
    // damageTxt part is set.
    engine::Text& Label(DamageText& number) { return *number.Parts().damageTxt.Get(); }

    // Every number object the pool made so far, active or not.
    std::vector<DamageText*> Numbers() { return runner_.scene().FindComponents<DamageText>(); }

    // A frame of 1/64 s is exact in binary, so adding up frames brings no rounding drift into the
    // timing checks. Members are built in declaration order, which puts the runner before the
    // manager reference below it.
    engine::HeadlessRunner runner_{1.0 / 64.0};
    DamageTxtManager& manager_ = *DamageTxtManager::Instance();
};

TEST_F(DamageNumbersTest, ANumberShowsTheHitWithAMinusAndItsUnitInTheColoursOfItsKind) {
    // The amounts sit around the unit steps: 999 stays plain, 1500 becomes 1.50K and 1234567
    // becomes 1.23M. Two decimals are kept once a unit is used, and none without one.
    const struct {
        std::string amount;
        DamageType type;
        std::string text;
    } cases[] = {
        {"1500", DamageType::Normal, "-1.50K"},
        {"7", DamageType::Poison, "-7"},
        {"1234567", DamageType::Fire, "-1.23M"},
        {"999", DamageType::Frost, "-999"},
    };
    int order = 10;
    // No time passes inside this loop, so earlier numbers are still out and each pass has to make
    // a new one. That is why the last object found is the one just shown.
    for (const auto& c : cases) {
        manager_.ShowDamage(c.amount, {1, 2, 0}, order, c.type);
        // The count is checked first because back() on an empty vector is undefined.
        DamageText* number = manager_.textPool.ActiveCount() > 0 ? Numbers().back() : nullptr;
        ASSERT_NE(number, nullptr);
        const auto& parts = number->Parts();
        EXPECT_EQ(Label(*number).GetText(), c.text);
        EXPECT_EQ(parts.canvas.Get()->SortingOrder(), order);
        EXPECT_EQ(number->transform().Position(), (Vec3{1, 2, 0}));
        // The kind's enum value is the row index, so the rows must stay in the order of the
        // DamageType values. A new kind needs its row at the matching place.
        const engine::Color colours[][2] = {{parts.normalColor, parts.normalOutlineColor},
                                             {parts.poisonColor, parts.poisonOutlineColor},
                                             {parts.fireColor, parts.fireOutlineColor},
                                             {parts.frostColor, parts.frostOutlineColor}};
        const auto kind = static_cast<std::size_t>(c.type);
        EXPECT_EQ(Label(*number).GetColor(), colours[kind][0]) << c.text;
        EXPECT_EQ(Label(*number).OutlineColor().ToRgba32(), colours[kind][1].ToRgba32()) << c.text;
        // A different order for each hit, 10 to 13, shows that the canvas takes the value passed
        // in and not a fixed one.
        ++order;
    }
    // The kinds look different from each other.
    const auto& parts = Numbers().front()->Parts();
    // A set drops duplicates, so four entries mean that no two kinds share a text colour.
    std::set<std::uint32_t> distinct{parts.normalColor.ToRgba32(), parts.poisonColor.ToRgba32(),
                                     parts.fireColor.ToRgba32(), parts.frostColor.ToRgba32()};
    EXPECT_EQ(distinct.size(), 4u);
}

TEST_F(DamageNumbersTest, NumbersComeFromThePoolAndGoBackOneClipLengthLater) {
    const float stay = manager_.clip.length;
    ASSERT_GT(stay, 0.0f);
    manager_.ShowDamage("10", {0, 0, 0}, 0, DamageType::Normal);
    manager_.ShowDamage("20", {1, 0, 0}, 0, DamageType::Normal);
    manager_.ShowDamage("30", {2, 0, 0}, 0, DamageType::Normal);
    EXPECT_EQ(manager_.textPool.ActiveCount(), 3u);
    // ActiveCount covers the numbers now out, CountAll those made so far. They agree here because
    // nothing has gone back yet.
    EXPECT_EQ(manager_.textPool.CountAll(), 3);
    for (DamageText* n : Numbers()) EXPECT_TRUE(n->gameObject().ActiveSelf());

    // The two runs stop 0.05 s before and 0.05 s after the clip's end, about three frames of 1/64
    // s on either side, so a frame of rounding cannot tip the result.
    runner_.RunForGameSeconds(stay - 0.05);
    EXPECT_EQ(manager_.textPool.ActiveCount(), 3u);
    runner_.RunForGameSeconds(0.1);
    EXPECT_EQ(manager_.textPool.ActiveCount(), 0u);
    EXPECT_EQ(manager_.textPool.FreeCount(), 3u);
    for (DamageText* n : Numbers()) EXPECT_FALSE(n->gameObject().ActiveSelf());

    // The next hit reuses the number returned last; nothing new is made.
    DamageText* last = Numbers().back();
    manager_.ShowDamage("40", {5, 5, 0}, 0, DamageType::Normal);
    // Still three made: the hit was served from the free numbers.
    EXPECT_EQ(manager_.textPool.CountAll(), 3);
    EXPECT_TRUE(last->gameObject().ActiveSelf());
    EXPECT_EQ(Label(*last).GetText(), "-40");
}

TEST_F(DamageNumbersTest, WhileGameTimeStandsNoNumberIsTakenBack) {
    manager_.ShowDamage("5", {0, 0, 0}, 0, DamageType::Normal);
    // Five real seconds at scale zero add no game time, so a return timed by the real clock would
    // show up as an empty pool.
    engine::Time::SetTimeScale(0.0f);
    runner_.RunForRealSeconds(5.0);
    EXPECT_EQ(manager_.textPool.ActiveCount(), 1u);
    // The scale must be back at one before waiting in game seconds, since none pass while it is
    // zero.
    engine::Time::SetTimeScale(1.0f);
    runner_.RunForGameSeconds(manager_.clip.length + 0.05);
    EXPECT_EQ(manager_.textPool.ActiveCount(), 0u);
}

TEST_F(DamageNumbersTest, AKindWithoutColoursKeepsThoseOfThePreviousHit) {
    manager_.ShowDamage("5", {0, 0, 0}, 0, DamageType::Fire);
    // The first number has to be back in the pool before the second hit. Otherwise a second object
    // would be made and front() would not be the one that carries the fire colours.
    runner_.RunForGameSeconds(manager_.clip.length + 0.05);
    // Nine lies outside the four kinds, so no colour pair matches. Text is still set, and the
    // colours stay as the fire hit left them.
    manager_.ShowDamage("6", {0, 0, 0}, 0, static_cast<DamageType>(9));
    DamageText& number = *Numbers().front();
    EXPECT_EQ(Label(number).GetText(), "-6");
    EXPECT_EQ(Label(number).GetColor(), number.Parts().fireColor);
}

TEST_F(DamageNumbersTest, HitsArriveThroughTheZombiesSeam) {
    // The call below goes through the IDamageNumbers interface alone, yet must end in the same
    // pool and with the same text as a direct call.
    bloomhold::Seam<bloomhold::IDamageNumbers> seam;  // as the enemy manager holds it
    seam.Install(manager_);
    seam->ShowDamage("1500", Vec3{3, 4, 0}, 7, DamageType::Poison);
    ASSERT_EQ(manager_.textPool.ActiveCount(), 1u);
    DamageText& number = *Numbers().front();
    EXPECT_EQ(Label(number).GetText(), "-1.50K");
    EXPECT_EQ(number.transform().Position(), (Vec3{3, 4, 0}));
    EXPECT_EQ(Label(number).GetColor(), number.Parts().poisonColor);
}

TEST_F(DamageNumbersTest, ATextThatIsNotANumberStillGoesBack) {
    // The macro catches the exception, so the test goes on and can check that one clip length
    // later no number is left out.
    EXPECT_ANY_THROW(manager_.ShowDamage("ten", {0, 0, 0}, 0, DamageType::Normal));
    runner_.RunForGameSeconds(manager_.clip.length + 0.05);
    EXPECT_EQ(manager_.textPool.ActiveCount(), 0u);
}

TEST_F(DamageNumbersTest, TheNumberRisesAndFadesOnGameTimeAndStartsOverOnReuse) {
    manager_.ShowDamage("5", {0, 0, 0}, 0, DamageType::Normal);
    DamageText& number = *Numbers().front();
    auto* rise = number.GetComponent<bloomhold::DamageTextRise>();
    auto* group = number.GetComponent<engine::CanvasGroup>();
    engine::GameObject& label = Label(number).gameObject();
    ASSERT_NE(rise, nullptr);
    // Read before any frame has run, so this is the label's starting height, which a reused number
    // must return to.
    const float home = label.transform().LocalPosition().y;

    // At 0.3 of the clip the number has risen but is still fully opaque: the fade starts later
    // than the rise.
    runner_.RunForGameSeconds(manager_.clip.length * 0.3);
    const float risen = label.transform().LocalPosition().y;
    EXPECT_GT(risen, home);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    engine::Time::SetTimeScale(0.0f);
    runner_.Step(20);
    EXPECT_FLOAT_EQ(label.transform().LocalPosition().y, risen);
    engine::Time::SetTimeScale(1.0f);
    // Together with the first run this reaches 0.9 of the clip, late enough for the fade to show
    // and early enough that the number is still out.
    runner_.RunForGameSeconds(manager_.clip.length * 0.6);
    EXPECT_GT(label.transform().LocalPosition().y, risen);
    EXPECT_LT(group->Alpha(), 1.0f);

    runner_.RunForGameSeconds(manager_.clip.length);
    // No frame runs between this call and the checks, so height, alpha and progress must already
    // be reset by the time ShowDamage returns.
    manager_.ShowDamage("6", {0, 0, 0}, 0, DamageType::Normal);  // the same object again
    EXPECT_FLOAT_EQ(label.transform().LocalPosition().y, home);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(rise->Progress(), 0.0f);
}

}  // namespace
