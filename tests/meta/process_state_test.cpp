// One call puts the process back as it starts: a pending reward, a claim action left by a
// popup, the installed tables or another assets root never reach the next run of the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "battle/pets/PetManager.h"
#include "engine/assets/TextAssets.h"
#include "foundation/core/ProcessState.h"
#include "foundation/tables/ConfigTables.h"
#include "meta/chart/NewChartWindow.h"
#include "meta/pets/PetDetailEnsureWindow.h"
#include "meta/pets/PetDetailWindow.h"
#include "meta/popups/AutoRefillWindow.h"
#include "meta/reward/RewardWindow.h"

namespace {

using namespace bloomhold;

// Each piece of static state named here is moved off its starting value before the reset, so a
// check further down cannot pass on something that was never touched.
TEST(ProcessStateTest, ResetAllForgetsPendingRewardsActionsPlacementTablesAndTheAssetsRoot) {
    // Read before anything changes, so the last checks compare with the root this process really
    // started with and not with a fixed path.
    const std::filesystem::path startRoot = engine::TextAssets::Root();
    // An empty table set is enough, as only its presence matters: a non-null pointer must be gone
    // after the reset.
    ConfigTables::Install(std::make_shared<const ConfigTables>());
    engine::TextAssets::SetRoot(startRoot / "elsewhere");
    RewardWindow::RewardsData.push_back({"coin", "5"});
    RewardWindow::RegisterClaimAction([] {});
    AutoRefillWindow::RegisterClaimAction([] {});
    NewChartWindow::RegisterRewardAction([] {});
    PetDetailWindow::OnClickUpgradeAction = [] {};
    PetDetailWindow::OnClickWatchVideoAction = [] {};
    PetDetailWindow::OnClickBuyAction = [] {};
    PetDetailEnsureWindow::OnBuyGridAction = [] {};
    PetDetailEnsureWindow::OnBuyPetAction = [] {};
    PetManager::selectPetId = 3;
    PetManager::selectSlotId = 2;
    PetManager::SetState(PetMoveState::Down);

    // A single call has to cover the reward list, the window callbacks, the pet selection, the
    // root and the tables.
    ProcessState::ResetAll();

    EXPECT_TRUE(RewardWindow::RewardsData.empty());
    EXPECT_FALSE(RewardWindow::HasClaimAction());
    EXPECT_FALSE(AutoRefillWindow::HasClaimAction());
    EXPECT_FALSE(NewChartWindow::HasRewardAction());
    EXPECT_FALSE(PetDetailWindow::OnClickUpgradeAction);
    EXPECT_FALSE(PetDetailWindow::OnClickWatchVideoAction);
    EXPECT_FALSE(PetDetailWindow::OnClickBuyAction);
    EXPECT_FALSE(PetDetailEnsureWindow::OnBuyGridAction);
    EXPECT_FALSE(PetDetailEnsureWindow::OnBuyPetAction);
    EXPECT_EQ(PetManager::selectPetId, 0);
    EXPECT_EQ(PetManager::selectSlotId, 0);
    EXPECT_EQ(PetManager::GetState(), PetMoveState::Null);
    EXPECT_EQ(engine::TextAssets::Root(), startRoot);
    // Install hands back the set it replaces, so passing null both reads what was left and leaves
    // no tables behind.
    EXPECT_EQ(ConfigTables::Install(nullptr), nullptr);  // nothing was installed any more
}

}  // namespace
