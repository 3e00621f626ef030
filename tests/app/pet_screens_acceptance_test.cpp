// The pet screens in the whole game, headless, through a finger on the screen: the main
// screen's pet tab opens the grid; upgrades with diamonds and by video; a pet dragged onto a
// place fights in the next fight; swaps and take-downs are stored as shown; a locked place is
// bought with exactly its stars; a tapped cage, its video and the trial's end lead to the sale,
// whose purchase spends 0.8 of the price and grants the pet through the reward popup; the
// automatic player places an owned pet that stands on no place and leaves the screen again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/scene/GameScene.h"
#include "battle/drops/Spawners.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/pets/Pet.h"
#include "battle/pets/PetManager.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/RectTransform.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/time/FakeWallClock.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiDriver.h"
#include "foundation/core/Singleton.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/ShopData.h"
#include "foundation/tables/ConfigTables.h"
#include "platform/support/RecordingNativeChannel.h"
#include "support/ProcessGuard.h"

namespace {

using bloomhold::GameState;
using bloomhold::WindowName;

class PetScreensAcceptanceTest : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_{BLOOMHOLD_ASSETS_DIR, 20};  // first, so it ends last

    void SetUp() override {
        tables_ = std::make_shared<bloomhold::ConfigTables>(bloomhold::ConfigTables::Load());
        tables_->kidnapConfig.petUseTempTime = 6;
        guard_.InstallTables(tables_);
    }

    void TearDown() override {
        finger_.reset();
        runner_.reset();
        bloomhold::Singletons::ResetAll();
    }

    // A returning player at mission 5, past the tutorial, owning `pets` (id, level, slot; 0 for
    // none), opens the game and waits for the fight.
    void Launch(const std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>>& pets) {
        bloomhold::Singletons::ResetAll();
        runner_ = std::make_unique<engine::HeadlessRunner>();
        native_ = &platform_test::RecordingNativeChannel::Install(runner_->engine());
        bloomhold::GuideProgress& guides = bloomhold::GuideProgress::Instance();
        guides.GuidedFight.SetValue(true);
        std::vector<std::int32_t> guideIds;
        for (const auto& [id, steps] : guides.guideSteps) guideIds.push_back(id);
        for (std::int32_t id : guideIds) guides.MarkGuideDone(id);
        guides.UnlockPet.SetValue(true);  // the pet tab is open
        Progress().CurMission.SetValue(5);
        std::vector<std::int32_t> met;
        for (const auto& [id, row] : bloomhold::ConfigTables::Get().enemyInfos) met.push_back(id);
        Progress().UnlockEnemyIds.SetValue(met);
        Pets().ActivePets.Clear();
        Pets().UnlockPets.Clear();
        Pets().PetLevel.Clear();
        for (const auto& [id, level, slot] : pets) {
            Pets().UnlockPets.Add(id);
            Pets().PetLevel.Add(id, level);
            if (slot > 0) Pets().ActivePets.Add(id, slot);
        }
        engine::Prefs::Current().SetInt(bloomhold::PetManager::kMigrationKey, 1);
        game_ = bloomhold::BuildGameScene(runner_->scene());
        finger_ = std::make_unique<engine::UiDriver>(*runner_);
        runner_->RunForRealSeconds(3.3);
        ASSERT_TRUE(runner_->RunUntil([] { return State() == GameState::Fighting; }, 600));
        runner_->RunForRealSeconds(1.5);  // the fight screen's opening takes no touches
    }

    engine::GameObject& At(WindowName id, const std::string& path) {
        engine::GameObject* found = bloomhold::UIManager::Instance()->GetWindow(id)->gameObject().Find(path);
        if (found == nullptr) throw std::invalid_argument("no " + path);
        return *found;
    }
    bool Shown(WindowName id, const std::string& path) {
        engine::GameObject* found = bloomhold::UIManager::Instance()->GetWindow(id)->gameObject().Find(path);
        return found != nullptr && found->ActiveInHierarchy();
    }
    void Tap(WindowName id, const std::string& path) {
        finger_->Click(At(id, path));
        runner_->RunForRealSeconds(1.0);
    }
    void OpenPetScreen() {
        Tap(WindowName::MainWindow, "Tabs/BtnPet");
        ASSERT_TRUE(IsOpen(WindowName::PetWindow));
    }
    void ClosePetScreen() {
        Tap(WindowName::PetWindow, "BtnClose");
        ASSERT_FALSE(IsOpen(WindowName::PetWindow));
    }
    void Drag(const std::string& from, const std::string& to) {
        finger_->Drag(engine::UiDriver::ScreenPointOf(At(WindowName::PetWindow, from)),
                      engine::UiDriver::ScreenPointOf(At(WindowName::PetWindow, to)), 8);
        runner_->RunForRealSeconds(0.5);
    }
    void CompleteVideo() {
        native_->CompleteVideo();
        runner_->RunForRealSeconds(0.5);
    }
    static std::int32_t PetOn(std::int32_t slot) {
        for (const auto& [pet, at] : Pets().ActivePets.GetValue())
            if (at == slot) return pet;
        return -1;
    }

    bool IsOpen(WindowName id) { return bloomhold::UIManager::Instance()->IsShowWindow(id); }
    static bloomhold::PetCollection& Pets() { return bloomhold::PetCollection::Instance(); }
    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
    static GameState State() { return bloomhold::GetGameStateValue(); }
    bloomhold::PetManager& Manager() { return *game_.battle.pets.manager; }
    engine::HeadlessRunner& Runner() { return *runner_; }

    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
    bloomhold::GameScene game_;
    platform_test::RecordingNativeChannel* native_ = nullptr;
    std::unique_ptr<engine::UiDriver> finger_;

private:
    std::shared_ptr<bloomhold::ConfigTables> tables_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
};

TEST_F(PetScreensAcceptanceTest, TheTabOpensTheGridWhereDiamondsAndThenTheOnceOnlyVideoUpgradeAPet) {
    Launch({{9, 20, 1}});
    Progress().CurDiamond.SetValue(Pets().GetPetUpgradeCost(9));
    OpenPetScreen();
    Tap(WindowName::PetWindow, "List/Pet1/BtnUpgrade");
    EXPECT_EQ(Pets().GetPetLevel(9), 21);
    EXPECT_EQ(Progress().CurDiamond.GetValue(), "0");
    ASSERT_TRUE(Shown(WindowName::PetWindow, "List/Pet1/BtnWatchVideo"));
    Tap(WindowName::PetWindow, "List/Pet1/BtnWatchVideo");
    CompleteVideo();
    EXPECT_EQ(Pets().GetPetLevel(9), 22);
    ClosePetScreen();
    OpenPetScreen();
    EXPECT_FALSE(Shown(WindowName::PetWindow, "List/Pet1/BtnWatchVideo"));
    EXPECT_TRUE(Shown(WindowName::PetWindow, "List/Pet1/BtnUpgrade"));
}

TEST_F(PetScreensAcceptanceTest, APetDraggedOntoPlaceTwoIsStoredThereAndFightsInTheNextFight) {
    Launch({{9, 30, 0}});
    OpenPetScreen();
    Drag("Bar/Choice/Viewport/Content/Row", "Bar/Places/Place2");
    EXPECT_EQ(PetOn(2), 9);
    ClosePetScreen();
    // Next fight: the pet stands on place 2 and attacks.
    ASSERT_TRUE(Runner().RunUntil([] { return State() == GameState::Fighting; }, 600));
    bloomhold::Pet* pet = Manager().GetLoadedPet(9);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->gameObject().Parent(), Manager().Refs().petPositions[1].Get());
    ASSERT_TRUE(Runner().RunUntil([pet] { return pet->IsAttackLoopRunning(); }, 600));
}

TEST_F(PetScreensAcceptanceTest, ASwapAndATakeDownStoreWhatTheScreenShows) {
    Launch({{9, 30, 1}, {6, 30, 2}});
    OpenPetScreen();
    Drag("Bar/Places/Place1", "Bar/Places/Place2");
    EXPECT_EQ(PetOn(1), 6);
    EXPECT_EQ(PetOn(2), 9);
    Drag("Bar/Places/Place1", "Bar/Choice/Viewport");
    EXPECT_EQ(PetOn(1), -1);
    EXPECT_FALSE(Pets().ActivePets.ContainsKey(6));
    EXPECT_FALSE(Shown(WindowName::PetWindow, "Slots/Slot1/Card"));
    EXPECT_TRUE(Shown(WindowName::PetWindow, "Slots/Slot2/Card"));
    // Onto a locked place: refused.
    Drag("Bar/Places/Place2", "Bar/Places/Place4");
    EXPECT_EQ(PetOn(2), 9);
    EXPECT_EQ(PetOn(4), -1);
}

TEST_F(PetScreensAcceptanceTest, ALockedPlaceOpensItsPurchaseAndExactlyEnoughStarsLeaveZero) {
    Launch({{9, 30, 1}});
    Progress().CurStar.SetValue("300");
    OpenPetScreen();
    Tap(WindowName::PetWindow, "Slots/Slot4");
    ASSERT_TRUE(IsOpen(WindowName::PetDetailEnsureWindow));
    Tap(WindowName::PetDetailEnsureWindow, "Panel/BtnBuy");
    EXPECT_EQ(Progress().CurStar.GetValue(), "0");
    EXPECT_EQ(engine::Prefs::Current().GetInt("PetArrangeCard_Pos_4", -1), 0);
    // The bought place takes a drop now.
    Drag("Bar/Places/Place1", "Bar/Places/Place4");
    EXPECT_EQ(PetOn(4), 9);
}

TEST_F(PetScreensAcceptanceTest, ATappedCageItsVideoAndTheTrialsEndLeadToTheSaleThatGrantsThePet) {
    Launch({{9, 30, 1}});
    constexpr std::int32_t kPet = 13;
    const std::string price = bloomhold::ShopData::Instance().storeByPet.At(kPet).starCost;
    bloomhold::EnemyManager::Instance()->Refs().drops->CreatPetCage(bloomhold::RewardData("pet", std::to_string(kPet)),
                                                                    engine::Vec3(32.0f, 4.0f, 0.0f));
    ASSERT_EQ(bloomhold::PetCageSpawner::Instance().Count(), 1);
    bloomhold::PetCage& cage = *bloomhold::PetCageSpawner::Instance().ActiveItems().front();
    Runner().RunForGameSeconds(4.0);  // along its arc, then down onto the field
    finger_->PressWorld(cage.transform().Position(), *game_.battle.mainCamera);
    finger_->Release();
    Runner().RunForRealSeconds(1.0);
    ASSERT_TRUE(IsOpen(WindowName::PetCageOpenWindow));
    Tap(WindowName::PetCageOpenWindow, "Panel/BtnUnLock");
    CompleteVideo();
    EXPECT_FALSE(IsOpen(WindowName::PetCageOpenWindow));
    EXPECT_NE(Manager().GetLoadedPet(kPet), nullptr);
    EXPECT_EQ(PetOn(2), kPet);

    Runner().RunForRealSeconds(8.0);  // the trial's 6 s run out
    ASSERT_TRUE(IsOpen(WindowName::PetOnSaleWindow));
    EXPECT_FALSE(Pets().IsPetOwned(kPet));
    ASSERT_EQ(price, "500");
    Progress().CurStar.SetValue("1000");
    Tap(WindowName::PetOnSaleWindow, "Panel/BtnBuy");
    EXPECT_EQ(Progress().CurStar.GetValue(), "600");  // 1000 - 0.8 x 500
    EXPECT_TRUE(IsOpen(WindowName::RewardWindow));
    EXPECT_TRUE(Pets().IsPetOwned(kPet));
    EXPECT_FALSE(Pets().TempUnlockPets.Contains(kPet));
}

TEST_F(PetScreensAcceptanceTest, TheTutorialsDragOverlayLiesOverTheListsFirstPetAndEveryPlace) {
    Launch({{9, 30, 0}});
    OpenPetScreen();
    engine::GameObject& target = engine::UiDriver::Find("UIFramework/UICanvas/UIGuide/Overlays/placePet/Target");
    const engine::Canvas* canvas = target.GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas == nullptr ? nullptr : canvas->RootCanvas().EventCamera();
    const auto corners = target.rectTransform()->WorldCorners();
    const engine::Vec2 low = engine::WorldToScreen(camera, corners[0]);
    const engine::Vec2 high = engine::WorldToScreen(camera, corners[2]);
    auto under = [&](const std::string& path) {
        const engine::Vec2 p = engine::UiDriver::ScreenPointOf(At(WindowName::PetWindow, path));
        return p.x > low.x && p.x < high.x && p.y > low.y && p.y < high.y;
    };
    EXPECT_TRUE(under("Bar/Choice/Viewport/Content/Row"));
    for (int slot = 1; slot <= 6; ++slot) EXPECT_TRUE(under("Bar/Places/Place" + std::to_string(slot))) << slot;
}

// A player looks at an offer now and then: the automatic player opens the sale once, then
// leaves its entry alone for ten minutes or so, however long it stands on the main screen.
TEST_F(PetScreensAcceptanceTest, TheAutomaticPlayerLooksAtThePetOnSaleNowAndThenNotWheneverItShows) {
    Launch({{9, 30, 1}});
    Progress().PetOnSaleID.SetValue(13);
    Progress().LastPetOnSaleTime.SetValue(engine::WallClock::NowLocal());
    Manager().SetPetOnSale(true);  // an hour's sale, as after a trial's end
    bloomhold::AutoPlayer player(Runner().engine());
    std::vector<double> openedAt;
    bool wasOpen = false;
    const double start = Runner().engine().clock().RealtimeSinceStartup();
    for (int frame = 0; frame < 60 * 720; ++frame) {
        player.BeforeFrame();
        Runner().Step();
        const bool open = IsOpen(WindowName::PetOnSaleWindow);
        if (open && !wasOpen) openedAt.push_back(Runner().engine().clock().RealtimeSinceStartup() - start);
        wasOpen = open;
    }
    ASSERT_GT(Manager().PetOnSaleLeftTime(), 0.0f);  // offered all along
    ASSERT_EQ(openedAt.size(), 2u);
    EXPECT_LT(openedAt[0], 30.0);  // looked at soon after it came
    EXPECT_GT(openedAt[1] - openedAt[0], 600.0);
}

TEST_F(PetScreensAcceptanceTest, TheAutomaticPlayerPlacesAnOwnedUnplacedPetAndLeavesThePetScreenAgain) {
    Launch({{6, 3, 0}, {8, 1, 0}});
    ASSERT_TRUE(Pets().ActivePets.GetValue().Empty());
    const std::string diamonds = Pets().GetPetUpgradeCost(6);  // one upgrade of the better pet
    Progress().CurDiamond.SetValue(diamonds);
    bloomhold::AutoPlayer player(Runner().engine());
    double longestOpen = 0.0;
    double openSince = -1.0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        player.BeforeFrame();
        Runner().Step();
        const double now = Runner().engine().clock().RealtimeSinceStartup();
        if (!IsOpen(WindowName::PetWindow)) {
            openSince = -1.0;
        } else if (openSince < 0.0) {
            openSince = now;
        } else {
            longestOpen = std::max(longestOpen, now - openSince);
        }
    }
    // Both pets are placed by drags, the better one (level 3) first onto the first place.
    EXPECT_EQ(PetOn(1), 6);
    EXPECT_TRUE(Pets().ActivePets.ContainsKey(8));
    // The diamonds are spent on upgrades the screen offered.
    EXPECT_GT(Pets().GetPetLevel(6) + Pets().GetPetLevel(8), 4);
    EXPECT_NE(Progress().CurDiamond.GetValue(), diamonds);
    EXPECT_FALSE(IsOpen(WindowName::PetWindow));
    EXPECT_LT(longestOpen, 15.0);  // never held on the pet screen
}

}  // namespace
