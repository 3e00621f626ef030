// Progress survives a restart of the process: written through the SQLite preference store,
// closed, reopened from the same file and read back by fresh stores.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/QuestData.h"
#include "foundation/stores/SkillBook.h"
#include "store_test_support.h"

namespace {

using namespace bloomhold;
using store_test::At;

class ProgressRestart : public store_test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() /
               ("bloomhold-restart-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
        path_ = dir_ / "prefs.sqlite";
    }
    void TearDown() override {
        StoreTest::TearDown();
        engine::Prefs::Install(nullptr);  // closes the file before it is removed
        std::filesystem::remove_all(dir_);
    }

    // Starts the game process: a fresh SQLite store on the file and no store objects yet.
    void Launch() {
        Restart();
        engine::Prefs::Install(std::make_unique<engine::SqlitePreferenceStore>(path_));
    }
    // Ends it: the app quits (commit) and the file is closed.
    void Quit() {
        ASSERT_TRUE(engine::Prefs::Current().Save());
        engine::Prefs::Install(nullptr);
        Restart();
    }

    std::filesystem::path dir_;
    std::filesystem::path path_;
};

TEST_F(ProgressRestart, ProgressWrittenInOneRunIsReadInTheNext) {
    Launch();
    {
        PlayerProgress& p = PlayerProgress::Instance();
        p.AddCoin("1500");
        p.AddStar("12");
        p.AdvanceMission();
        p.RebornTime.SetValue(At(2026, 2, 16, 21, 30, 15));
        p.VibrationInterval.SetValue(0.45f);
        p.UnlockEnemyIds.Add(9);
        p.SetDailyClaimedToday(1);
        PetCollection& pets = PetCollection::Instance();
        pets.UnlockPet(3);
        pets.ActivePets.SetAt(3, 2);
        SkillBook::Instance().SkillLevel.Add(101, 4);
        GuideProgress::Instance().MarkGuideDone(5);
        QuestData::Instance().TotalGetCoinCount.SetValue("98765432109876543210");
    }
    Quit();

    Launch();
    const PlayerProgress& p = PlayerProgress::Instance();
    EXPECT_EQ(p.CurCoin.GetValue(), "1500");
    EXPECT_EQ(p.CurStar.GetValue(), "12");
    EXPECT_EQ(p.CurMission.GetValue(), 2);
    EXPECT_EQ(p.RebornTime.GetValue(), At(2026, 2, 16, 21, 30, 15));
    EXPECT_FLOAT_EQ(p.VibrationInterval.GetValue(), 0.45f);
    EXPECT_EQ(p.UnlockEnemyIds.GetValue(), std::vector<std::int32_t>{9});
    EXPECT_TRUE(p.IsDailyClaimedToday());
    EXPECT_EQ(engine::Prefs::Current().GetInt("InstallVersion"), 1);
    const PetCollection& pets = PetCollection::Instance();
    EXPECT_EQ(pets.UnlockPets.GetValue(), (std::vector<std::int32_t>{6, 8, 9, 20, 24, 26, 3}));
    EXPECT_EQ(pets.ActivePets.ToString(), R"({"keys":[6,8,9,20,24,26,3],"values":[1,2,3,4,5,6,2]})");
    EXPECT_EQ(pets.GetPetLevel(3), 1);
    EXPECT_EQ(SkillBook::Instance().GetSkillLevel(101), 4);
    EXPECT_TRUE(GuideProgress::Instance().IsGuideDone(5));
    EXPECT_FALSE(GuideProgress::Instance().guideSteps.Contains(5));  // a done guide is not loaded again
    EXPECT_EQ(QuestData::Instance().TotalGetCoinCount.GetValue(), "98765432109876543210");
}

}  // namespace
