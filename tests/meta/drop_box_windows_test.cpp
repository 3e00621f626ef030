// The drop-box popups through presses and videos completed by the native side: a box pays
// once whichever way its popup goes, five-fold after a video, nothing when closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PlayerProgress.h"
#include "meta/dropbox/DropBoxSpecialWindow.h"
#include "meta/dropbox/DropBoxTemplates.h"
#include "meta/dropbox/DropBoxWindow.h"
#include "popup_test_support.h"

namespace {

using bloomhold::DropBoxWindow;
using bloomhold::WindowName;

// Boxes are put in the session, claimed by click and, where a video is involved, completed through
// the fake native side, whose recorded calls also serve as the analytics log.
class DropBoxWindowTest : public ::testing::Test, public meta_test::PopupFixture {
protected:
    DropBoxWindowTest() : PopupFixture({bloomhold::BuildDropBoxWindow, bloomhold::BuildDropBoxSpecialWindow}) {}

    DropBoxWindow& Box() { return Window<DropBoxWindow>(WindowName::DropBoxWindow); }
    const bloomhold::DropBoxWindowRefs& Refs() { return Box().Refs(); }
    // What a tapped box does: its reward into the session, then its popup.
    void TapBox(std::string type, std::string value) {
        // Open is given only the window's name, so the reward has to be in the session before the
        // popup is opened.
        bloomhold::GameSession::Instance().boxRewardType = std::move(type);
        bloomhold::GameSession::Instance().boxRewardValue = std::move(value);
        Open(WindowName::DropBoxWindow);
    }
    // The analytics events sent so far, by name, with their parameters.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& call : native->calls) {
            // Other native calls are recorded in the same list. The size check also protects the
            // reads of the name and the JSON below.
            if (call.method != "LogEvent" || call.args.size() < 2) continue;
            const std::string& json = std::get<std::string>(call.args[1]);
            // Empty parameters, whether "" or "{}", leave the bare name; otherwise the JSON
            // follows after a space, as in the expected lists of the tests.
            out.push_back(std::get<std::string>(call.args[0]) + (json.empty() || json == "{}" ? "" : " " + json));
        }
        return out;
    }
    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
};

// Amounts are shown shortened: 2000 reads "2.00K" and five times that, 10000, reads "10.00K".
TEST_F(DropBoxWindowTest, ACoinBoxShowsItsAmountAndFiveFoldAndTheSingleClaimPaysItOnceThroughTheRewardPopup) {
    TapBox("coin", "2000");
    EXPECT_EQ(Refs().titleTxt->GetText(), "Coin Box");
    EXPECT_EQ(Refs().rewardCountTxt->GetText(), "X 2.00K");
    EXPECT_EQ(Refs().rewardFifthTxt->GetText(), "10.00K");
    EXPECT_EQ(Pauses(), 1u);
    Click(Refs().btnClaimSingle);
    EXPECT_FALSE(IsOpen(WindowName::DropBoxWindow));
    ASSERT_TRUE(IsOpen(WindowName::RewardWindow));
    // The balance is already paid when the reward popup appears. Claiming there must add nothing,
    // so the same 2000 is expected again after it.
    EXPECT_EQ(Progress().CurCoin.GetValue(), "2000");
    EXPECT_FALSE(bloomhold::GameSession::Instance().showMoneyFly);
    ClaimReward();
    EXPECT_EQ(Progress().CurCoin.GetValue(), "2000");
    EXPECT_TRUE(Idle());
    // Order matters in this comparison: the popup's view comes first, then the claim. The entry is
    // "1" for coins and "2" for stars.
    EXPECT_EQ(Events(), (std::vector<std::string>{R"(bloomhold_qv_box_AdView {"entry":"1"})",
                                                  "bloomhold_qv_normal_reward_dropcoin"}));
    EXPECT_EQ(native->CountOf("showInterstitial"), 1u);  // after the popup has closed
}

TEST_F(DropBoxWindowTest, TheVideoClaimWaitsForTheWholeVideoThenPaysFiveFoldOnceAndLightsTheCounter) {
    TapBox("star", "3");
    EXPECT_EQ(Refs().titleTxt->GetText(), "Star Box");
    Click(Refs().btnClaim);
    EXPECT_EQ(LastPlacement(), 2);
    EXPECT_TRUE(IsOpen(WindowName::DropBoxWindow));  // an unfinished video changes nothing
    EXPECT_EQ(Progress().CurStar.GetValue(), "0");
    // Five times 3 is 15; if the second report paid as well, the balance would read 30.
    native->completionReports = 2;  // a phone that reports the end twice
    CompleteVideo();
    EXPECT_FALSE(IsOpen(WindowName::DropBoxWindow));
    EXPECT_EQ(Progress().CurStar.GetValue(), "15");
    // Set only on the video path; the single claim in the coin test leaves it off.
    EXPECT_TRUE(bloomhold::GameSession::Instance().showMoneyFly);
    ClaimReward();
    EXPECT_FALSE(bloomhold::GameSession::Instance().showMoneyFly);  // used by the closing popup
    EXPECT_EQ(Progress().CurStar.GetValue(), "15");
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Events(), (std::vector<std::string>{R"(bloomhold_qv_box_AdView {"entry":"2"})",
                                                  "bloomhold_video_reward_dropstar"}));
}

// Pits the video against the other ways out of the popup. Whichever takes the box first decides
// the amount, and a later completion adds nothing.
TEST_F(DropBoxWindowTest, ABoxPaysOnceWhicheverWayItsPopupGoes) {
    struct Case {
        const char* name;
        bool claimSingleFirst;  // the single claim while the video still plays
        bool closeFirst;        // the popup closed while the video still plays
        const char* diamonds;   // paid in the end
    };
    // With a box of 7, the single claim pays 7 and ignores the late video, closing during the
    // video still pays 5 x 7 = 35, and closing without one pays 0.
    const Case cases[] = {
        {"single claim, then the video completes", true, false, "7"},
        {"closed, then the video completes", false, true, "35"},
        {"closed without a video", false, false, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the balance must start from zero each time or the
        // earlier payments would add up.
        Progress().CurDiamond.SetValue("0");
        TapBox("diamond", "7");
        EXPECT_EQ(Refs().titleTxt->GetText(), "Sunny Box");
        // The video is started before the popup is left, in the two cases that have one; it is
        // completed only after the popup has gone.
        if (c.claimSingleFirst || c.closeFirst) {
            Click(Refs().btnClaim);
            EXPECT_EQ(LastPlacement(), 3);
        }
        if (c.claimSingleFirst) Click(Refs().btnClaimSingle);
        else Click(Refs().btnClose);
        EXPECT_FALSE(IsOpen(WindowName::DropBoxWindow));
        if (c.claimSingleFirst || c.closeFirst) CompleteVideo();
        if (IsOpen(WindowName::RewardWindow)) ClaimReward();
        // Takes a second reward popup if one followed the first, so that a double payment would
        // reach the balance compared below.
        if (IsOpen(WindowName::RewardWindow)) ClaimReward();
        EXPECT_EQ(Progress().CurDiamond.GetValue(), c.diamonds);
        EXPECT_TRUE(Idle());
    }
}

// The popup knows coins, stars and diamonds as kinds. Any other type leaves the kind of the box
// before it, while the amount is still the new one.
TEST_F(DropBoxWindowTest, ABoxOfAnotherTypeKeepsThePreviousKindAndItsVideoPlacement) {
    TapBox("star", "10");
    // Closing does not clear the kind: entry 2 and the star title are still there for the next
    // box.
    Click(Refs().btnClose);
    TapBox("hormone", "1");
    EXPECT_EQ(Box().Entry(), 2);
    EXPECT_EQ(Refs().titleTxt->GetText(), "Star Box");
    EXPECT_EQ(Refs().rewardCountTxt->GetText(), "X 1");
    Click(Refs().btnClaim);
    EXPECT_EQ(LastPlacement(), 2);
}

}  // namespace
