// Analytics: the catalogue's names, the JSON of parameters, the ready-made and progress
// events as they reach the native side, and the attribution status with its changed event.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/QuestData.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"
#include "platform/hooks/PlatformHooks.h"
#include "platform/support/PlatformTestFixture.h"

namespace {

namespace ev = bloomhold::AnalyticsEvents;
using bloomhold::Analytics;
using bloomhold::PlayerProgress;

// (event name, JSON text) as sent to the native side.
using Sent = std::pair<std::string, std::string>;

// The game controller's part of the play-time seam, answered for a test.
class PlayTimeStandIn final : public engine::Component, public bloomhold::IPlayTime {
public:
    // The callback is run without a check, so it must not be empty: calling an empty std::function
    // throws. Being a component as well as an IPlayTime lets the object live in the scene and be
    // installed as the hook's answerer.
    explicit PlayTimeStandIn(std::function<void()> recompute) : recompute_(std::move(recompute)) {}
    void CalculatePlayTime() override { recompute_(); }

private:
    std::function<void()> recompute_;
};

// Reads what the analytics calls sent from the recording native channel, in the order they were
// sent.
class AnalyticsTest : public platform_test::PlatformTest {
protected:
    // Keeps only the "LogEvent" calls, so queries and other native traffic do not disturb the
    // comparisons. The first argument is the event name, the second the JSON text. The result is a
    // copy and stays valid after ClearCalls().
    std::vector<Sent> Events() {
        std::vector<Sent> out;
        for (const auto& call : native().calls)
            if (call.method == "LogEvent")
                out.emplace_back(std::get<std::string>(call.args.at(0)), std::get<std::string>(call.args.at(1)));
        return out;
    }
    // Needed where one test logs several times, because Events() reads everything recorded since
    // the last clear.
    void ClearCalls() { native().calls.clear(); }
};

// The names are written out in full and not assembled from the prefix, so a change to any part of
// a constant shows up here. Spellings such as "dayily" or "flowerLv" belong to the event's
// identity: altering one would report a different event.
TEST(AnalyticsCatalogue, EveryNameIsTheCatalogueText) {
    const std::pair<std::string_view, std::string_view> table[] = {
        {ev::Prefix, "bloomhold"},
        {ev::GameRebirth, "bloomhold_qv_game_rebirth"},
        {ev::GameTryAgain, "bloomhold_qv_game_tryagain"},
        {ev::UnlockFlowerLv, "bloomhold_qv_unlock_flowerLv"},
        {ev::UnlockPetLv, "bloomhold_qv_unlock_petLv"},
        {ev::UnlockDaily, "bloomhold_qv_unlock_dayily"},
        {ev::UnlockShop, "bloomhold_qv_unlock_shop"},
        {ev::ShopPet, "bloomhold_qv_shop_pet"},
        {ev::ShopPetOnSaleClick, "bloomhold_qv_shop_pet_onsale_click"},
        {ev::ShopPetOnSale, "bloomhold_qv_shop_pet_onsale"},
        {ev::GameStart, "bloomhold_qv_game_start"},
        {ev::GameLvPrefix, "bloomhold_qv_game_lv"},
        {ev::FirstRebornLvPrefix, "bloomhold_qv_firstreborn_lv"},
        {ev::GuideLevel20, "bloomhold_qv_guide_level20"},
        {ev::GuideLevel50, "bloomhold_qv_guide_level50"},
        {ev::FlowerLvPrefix, "bloomhold_qv_flower_lv"},
        {ev::PlayTime, "bloomhold_qv_playtime"},
        {ev::DefeatLvPrefix, "bloomhold_qv_defeat_lv"},
        {ev::DailyDone, "bloomhold_qv_daily_done"},
        {ev::BuyPetRoom, "bloomhold_qv_buy_petroom"},
        {ev::BoxGet, "bloomhold_qv_box_get"},
        {ev::BoxShow, "bloomhold_qv_box_show"},
        {ev::EventDropCoin, "bloomhold_qv_event_dropcoin"},
        {ev::EventDropSun, "bloomhold_qv_event_dropsun"},
        {ev::EventDropStar, "bloomhold_qv_event_dropstar"},
        {ev::BoxAdView, "bloomhold_qv_box_AdView"},
        {ev::NormalRewardDropCoin, "bloomhold_qv_normal_reward_dropcoin"},
        {ev::NormalRewardDropSun, "bloomhold_qv_normal_reward_dropsun"},
        {ev::NormalRewardDropStar, "bloomhold_qv_normal_reward_dropstar"},
        {ev::VideoRewardDropCoin, "bloomhold_video_reward_dropcoin"},
        {ev::VideoRewardDropSun, "bloomhold_video_reward_dropsun"},
        {ev::VideoRewardDropStar, "bloomhold_video_reward_dropstar"},
        {ev::EventPetTryShow, "bloomhold_qv_event_pettry_show"},
        {ev::EventRedPotionShow, "bloomhold_qv_event_redpotion_show"},
        {ev::EventAutoRefillShow, "bloomhold_qv_event_autorefill_show"},
        {ev::VideoRewardAutoRefill, "bloomhold_video_reward_autorefill"},
        {ev::ShopClick, "bloomhold_qv_shop_click"},
        {ev::SpeedAdClick, "bloomhold_qv_speedad_click"},
        {ev::PopAutoRefillShow, "bloomhold_qv_pop_autorefill_show"},
        {ev::PopPetTryShow, "bloomhold_qv_pop_pettry_show"},
        {ev::PopPetOnSaleShow, "bloomhold_qv_pop_petonsale_show"},
        {ev::PopPetTryEndShow, "bloomhold_qv_pop_pettryend_show"},
        {ev::PopRedPotionShow, "bloomhold_qv_pop_redpotion_show"},
        {ev::PowerUpCoinX2, "bloomhold_qv_powerup_coinx2"},
        {ev::PowerUpSpeedUp, "bloomhold_qv_powerup_speedup"},
        {ev::VideoRewardCoinX2, "bloomhold_video_reward_coinx2"},
        {ev::VideoRewardSpeedUp, "bloomhold_video_reward_speedup"},
        {ev::VideoRewardIronBox, "bloomhold_video_reward_ironbox"},
        {ev::VideoRewardSilverBox, "bloomhold_video_reward_silverbox"},
        {ev::VideoRewardGoldBox, "bloomhold_video_reward_goldbox"},
        {ev::VideoRewardLuckyWheel, "bloomhold_video_reward_luckywheel"},
        {ev::ShopRoll, "bloomhold_qv_shop_roll"},
        {ev::VideoRewardReborn, "bloomhold_video_reward_reborn"},
        {ev::VideoRewardRebornTime, "bloomhold_video_reward_reborntime"},
        {ev::VideoRewardRedPotion, "bloomhold_video_reward_redpotion"},
        {ev::VideoRewardRetry, "bloomhold_video_reward_retry"},
        {ev::VideoRewardSkill, "bloomhold_video_reward_skill"},
        {ev::VideoRewardPetTry, "bloomhold_video_reward_pettry"},
        {ev::VideoRewardPetTryEnd, "bloomhold_video_reward_pettryend"},
        {ev::VideoRewardChart, "bloomhold_video_reward_chart"},
        {ev::VideoReward2XDouble, "bloomhold_video_reward_2Xdouble"},
        {ev::VideoRewardLv10, "bloomhold_video_reward_lv10"},
        {ev::VideoRewardLvPets, "bloomhold_video_reward_lvpets"},
        {ev::GuideDaily, "bloomhold_qv_guide_daily"},
        {ev::GuideRateUs, "bloomhold_qv_guide_rateus"},
        {ev::RateUsReward, "bloomhold_qv_rateus_reward"},
        {ev::GuideLevel1, "bloomhold_qv_guide_level1"},
        {ev::GuideOutOfBean, "bloomhold_qv_guide_outofbean"},
        {ev::GuideUpgradeFlower, "bloomhold_qv_guide_upgrade_flower"},
        {ev::GuideRedBall, "bloomhold_qv_guide_redball"},
        {ev::GuideSkill, "bloomhold_qv_guide_skill"},
        {ev::GuideFirstPet, "bloomhold_qv_guide_firstpet"},
        {ev::GuideShop, "bloomhold_qv_guide_shop"},
        {ev::GuideIntro, "bloomhold_qv_guide_intro"},
        {ev::GuideLuckSpin, "bloomhold_qv_guide_luckspin"},
        {ev::GuideTimeTravel, "bloomhold_qv_guide_timetravel"},
        {ev::GameIllustrated, "bloomhold_qv_game_illustrated"},
        {ev::GuidePet, "bloomhold_qv_guide_pet"},
        {ev::ParamLevel, "lv"},
        {ev::ParamUsedTime, "usedTime"},
        {ev::ParamPetId, "petId"},
        {ev::ParamEntry, "entry"},
    };
    // Both sides are string views, so the characters are compared and not the addresses. A failure
    // prints both texts, which identifies the row.
    for (const auto& [constant, text] : table) EXPECT_EQ(constant, text);

    // GameLv writes the number as it is, 100 giving "lv100". The other builders pad to four
    // digits, so 21 gives "0021" and 200 gives "0200". A number that does not fit in four digits,
    // such as 10000, becomes "null" and is not cut short.
    const std::pair<std::string, std::string_view> numbered[] = {
        {ev::GameLv(100), "bloomhold_qv_game_lv100"},
        {ev::GameLvFourDigits(100), "bloomhold_qv_game_lv0100"},
        {ev::GameLvFourDigits(10000), "bloomhold_qv_game_lvnull"},
        {ev::FirstRebornLv(21), "bloomhold_qv_firstreborn_lv0021"},
        {ev::FlowerLv(30), "bloomhold_qv_flower_lv0030"},
        {ev::DefeatLv(200), "bloomhold_qv_defeat_lv0200"},
    };
    for (const auto& [built, text] : numbered) EXPECT_EQ(built, text);
}

TEST(AnalyticsParams, MembersKeepTheirInsertionOrderAndEveryValueIsText) {
    EXPECT_EQ(Analytics::ParamsToJson({}), "");
    // The keys are deliberately out of alphabetical order, so a writer that sorted its members
    // would fail.
    EXPECT_EQ(Analytics::ParamsToJson({{"zeta", "1"}, {"alpha", "2"}, {"mid", "3"}}),
              R"({"zeta":"1","alpha":"2","mid":"3"})");
    // A key given twice keeps its first place and its last value.
    EXPECT_EQ(Analytics::ParamsToJson({{"b", "1"}, {"a", "2"}, {"b", "3"}}), R"({"b":"3","a":"2"})");
    // Values are escaped by the writer, never spliced into the text.
    EXPECT_EQ(Analytics::ParamsToJson({{"entry", R"(co"in\)"}}), R"({"entry":"co\"in\\"})");
}

TEST_F(AnalyticsTest, ReadyMadeEventsCarryTheirParameters) {
    // The two stores feed the parameters: the current mission becomes "lv" and the seconds played
    // become "usedTime".
    PlayerProgress& progress = PlayerProgress::Instance();
    progress.CurMission.SetValue(57);
    // 3725.9 seconds is 1 hour, 2 minutes and 5.9 seconds, and the expected text is "1:02:05": the
    // fraction is cut off, not rounded up to 06. Hours are written without a leading zero.
    progress.SpendSecond.SetValue(3725.9f);
    Analytics::LogRebirth();
    Analytics::LogTryAgain();
    Analytics::LogUnlockFlowerLevel();
    Analytics::LogUnlockPetLevel();
    Analytics::LogUnlockDaily();
    Analytics::LogUnlockShop();
    // The three pet events get different ids, 7, 8 and 9, so a mix-up between them would be seen.
    Analytics::LogShopPet(7);
    Analytics::LogPetOnSaleClick(8);
    Analytics::LogPetOnSale(9);
    // An event logged by name alone, with no parameters, still has to reach the native side.
    Analytics::LogEvent(ev::DailyDone);
    const std::vector<Sent> expected = {
        {"bloomhold_qv_game_rebirth", R"({"lv":"57"})"},
        {"bloomhold_qv_game_tryagain", R"({"lv":"57"})"},
        {"bloomhold_qv_unlock_flowerLv", R"({"usedTime":"1:02:05"})"},
        {"bloomhold_qv_unlock_petLv", R"({"usedTime":"1:02:05"})"},
        {"bloomhold_qv_unlock_dayily", R"({"usedTime":"1:02:05"})"},
        {"bloomhold_qv_unlock_shop", R"({"usedTime":"1:02:05"})"},
        {"bloomhold_qv_shop_pet", R"({"petId":"7"})"},
        {"bloomhold_qv_shop_pet_onsale_click", R"({"petId":"8"})"},
        {"bloomhold_qv_shop_pet_onsale", R"({"petId":"9"})"},
        {"bloomhold_qv_daily_done", ""},
    };
    // Comparing the whole list checks the order too, and that each call sent one event and no
    // more.
    EXPECT_EQ(Events(), expected);
}

// One row of the progress table: the state before the call and the exact events it must send.
struct ProgressCase {
    const char* name;
    std::int32_t mission;      // the mission just cleared
    // Zero means no mission was cleared before, which is what makes a positive mission the first
    // clear ever.
    std::int32_t best;         // the quest store's best mission before this clear
    // Chooses between two families of events: the guide_level ones belong to the time before the
    // guided rebirth, the firstreborn ones to the time after it.
    bool guidedReborn;
    // In sending order; an empty list means the clear must send nothing.
    std::vector<Sent> expected;
};

TEST_F(AnalyticsTest, ProgressEventsFireAtTheirMissions) {
    // Every case sets 100 seconds of play, which reads as 1 minute 40.
    const std::string used = R"({"usedTime":"0:01:40"})";
    // Mission 100 sends two events on its first clear, the plain name with the play time and the
    // four-digit name without it; with a best of 250 only the four-digit one remains. At 1000 both
    // names come out the same, so two events share one name. Clearing 19 or 49 before the rebirth
    // reports level 20 or 50, the mission that comes next. After the rebirth, missions from 10 to
    // 131 ending in 0 or 1 are reported, so 1 and 140 send nothing.
    const ProgressCase cases[] = {
        {"first clear ever", 1, 0, false, {{"bloomhold_qv_game_start", used}}},
        {"a tutorial fight's clear", -2, 0, false, {}},
        {"an ordinary mission", 7, 6, false, {}},
        {"mission 100 the first time", 100, 99, false,
         {{"bloomhold_qv_game_lv100", used}, {"bloomhold_qv_game_lv0100", ""}}},
        {"mission 100 again", 100, 250, false, {{"bloomhold_qv_game_lv0100", ""}}},
        {"mission 1000 the first time", 1000, 999, true,
         {{"bloomhold_qv_game_lv1000", used}, {"bloomhold_qv_game_lv1000", ""}}},
        {"mission 19 before the guided rebirth", 19, 18, false, {{"bloomhold_qv_guide_level20", ""}}},
        {"mission 19 after it", 19, 40, true, {}},
        {"mission 49", 49, 48, false, {{"bloomhold_qv_guide_level50", ""}}},
        {"after the rebirth, ending in 0", 10, 40, true, {{"bloomhold_qv_firstreborn_lv0010", ""}}},
        {"after the rebirth, ending in 1", 131, 140, true, {{"bloomhold_qv_firstreborn_lv0131", ""}}},
        {"after the rebirth, past 131", 140, 150, true, {}},
        {"after the rebirth, below 10", 1, 40, true, {}},
        {"before the rebirth, ending in 1", 21, 20, false, {}},
        {"first clear at mission 100 after the rebirth", 100, 0, true,
         {{"bloomhold_qv_game_start", used},
          {"bloomhold_qv_game_lv100", used},
          {"bloomhold_qv_game_lv0100", ""},
          {"bloomhold_qv_firstreborn_lv0100", ""}}},
        {"mission 10000 names no number", 10000, 20000, false, {{"bloomhold_qv_game_lvnull", ""}}},
    };
    for (const ProgressCase& c : cases) {
        // Adds the case's name to any failure inside the loop.
        SCOPED_TRACE(c.name);
        // All cases run in one fixture and the stores keep their values between rounds, so the
        // recorded calls are cleared and every input is written again each time.
        ClearCalls();
        PlayerProgress::Instance().CurMission.SetValue(c.mission);
        PlayerProgress::Instance().SpendSecond.SetValue(100.f);
        // The best goes down as well as up from row to row, for example from 999 to 18 and later
        // back to 0, so this setter has to overwrite the value and not keep the larger one.
        bloomhold::QuestData::Instance().SetQuestMaxMission(c.best);
        bloomhold::GuideProgress::Instance().GuidedReborn.SetValue(c.guidedReborn);
        Analytics::LogProgressEvents();
        EXPECT_EQ(Events(), c.expected);
    }
}

TEST_F(AnalyticsTest, ThePlayTimeIsBroughtUpToDateBeforeItIsReported) {
    // The play-time answerer sits on an object of the test's own, and its callback both counts the
    // requests and writes the new time into the store, as a recomputation would.
    engine::GameObject& controller = runner().scene().CreateObject("GameController");
    int recomputed = 0;
    auto& clock = controller.AddComponent<PlayTimeStandIn>([&recomputed] {
        ++recomputed;
        PlayerProgress::Instance().SpendSecond.SetValue(3725.f);
    });
    // From here on Analytics asks this component for the play time before it reports one.
    bloomhold::PlatformHooks::Instance().playTime.Install(clock);
    // Mission 100 with a best of 0 is the first clear ever and the first clear of 100 at once, so
    // both events that carry a play time are sent in one call.
    PlayerProgress::Instance().CurMission.SetValue(100);
    bloomhold::QuestData::Instance().SetQuestMaxMission(0);
    Analytics::LogProgressEvents();
    EXPECT_EQ(recomputed, 2) << "once for the start event, once for the hundredth mission";
    // front() on an empty vector is undefined, so the test stops here if nothing was sent.
    ASSERT_FALSE(Events().empty());
    // 3725 seconds exists only in the callback, so "1:02:05" in the very first event proves that
    // the recomputation ran before the text was built.
    EXPECT_EQ(Events().front(), (Sent{"bloomhold_qv_game_start", R"({"usedTime":"1:02:05"})"}));
}

// Walks the status through -1, 1, 1, 2, -7 and 0. Only the first 1 and the final 0 are both valid
// and new, so the event is raised twice.
TEST_F(AnalyticsTest, TheAttributionStatusChangesOnlyToANewValidValue) {
    int changes = 0;
    auto sub = Analytics::OnAttributionChanged().Subscribe([&changes] { ++changes; });
    EXPECT_EQ(Analytics::GetAttributionStatus(), -1) << "not known at start";
    Analytics::SetAttributionStatus(1);
    Analytics::SetAttributionStatus(1);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Analytics::IsNonOrganic());
    // A refused value leaves the earlier status in place, so it is still 1 after 2 and -7, and no
    // listener is called.
    Analytics::SetAttributionStatus(2);
    Analytics::SetAttributionStatus(-7);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Analytics::GetAttributionStatus(), 1);
    EXPECT_TRUE(log.Contains("attribution status 2 ignored"));
    // Zero is a valid status and differs from 1, so it counts as the second change and makes the
    // install organic.
    Analytics::SetAttributionStatus(0);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(Analytics::IsNonOrganic());
    // The stored switch is tested while the status is 0, so the true result can come only from the
    // switch.
    PlayerProgress::Instance().MustNonOrganic.SetValue(1);
    EXPECT_TRUE(Analytics::IsNonOrganic()) << "the stored switch makes any install non-organic";
    // The listener holds a reference to the local `changes`, so it is removed before that variable
    // ends.
    sub.Cancel();
}

TEST_F(AnalyticsTest, TheNativeAnswerSetsTheStatusAndBadTextIsIgnored) {
    struct Answer {
        const char* text;
        std::int32_t statusAfter;
    };
    // The order matters, because an ignored answer must leave the status of the row before. " -1 "
    // moves it from 0 to -1, which shows that surrounding spaces are accepted. The rows after it
    // stay at -1: 2 is no valid status, "abc" is no number, "1x" has text after its digit, and
    // 99999999999 is larger than a 32-bit integer can hold.
    const Answer answers[] = {{"1", 1}, {"0", 0}, {" -1 ", -1}, {"2", -1}, {"abc", -1}, {"1x", -1}, {"", -1},
                              {"99999999999", -1}};
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.text);
        native().attributionAnswer = a.text;
        Analytics::QueryAttributionStatus();
        // The answer arrives with the next step, so the status is read only after it.
        Step();
        EXPECT_EQ(Analytics::GetAttributionStatus(), a.statusAfter);
    }
    // Each round must send its own query: a status that is already known does not stop the next
    // one from being asked.
    EXPECT_EQ(native().CountOf("queryAppsflyerStatus"), std::size(answers));
    EXPECT_TRUE(log.Contains("attribution status 'abc' from the native side ignored"));
}

TEST_F(AnalyticsTest, AnInboundMessageForAnUnknownMethodIsLoggedAndIgnored) {
    // Both messages are queued before the step, the unknown one first, so one that broke the
    // handling would also lose the valid answer behind it.
    native().Answer("GrantEverything", "1");
    native().Answer("OnAppsFlyerReturnStatus", "1");
    Step();
    EXPECT_TRUE(log.Contains("unknown method 'GrantEverything' ignored"));
    EXPECT_EQ(Analytics::GetAttributionStatus(), 1) << "the next message is still handled";
}

}  // namespace
