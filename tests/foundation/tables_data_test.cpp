// The shipped tables: they load, and they keep the cross-table rules the game relies on
// (every reachable mission has a row, bosses have zombies, every name a row gives exists in
// its table, ids are unique, curves grow where the game expects them to).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/assets/TextAssets.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/tables/LanguageTable.h"
#include "foundation/tables/OwnerTables.h"
#include "foundation/tables/RowReader.h"
#include "support/ProcessGuard.h"
#include "tables_test_support.h"

namespace {

using bloomhold::BigNumberUtil;
using bloomhold::ConfigTables;

// The names the game parses from the tables (sound ids, skill effects, quest triggers).
const std::vector<std::string> kSoundTypes = {
    "BGMain", "MainPop", "MainPopClose", "LvUp", "PopCongrats", "BtnClose", "BoxDrop", "UiPop", "Achievement",
    "FlowerHit", "PowerfulHit", "GrowUp", "Btnpress", "Zombieappear1", "Zombieappear2", "Zombieappear3",
    "Zombieappear4", "Zombieappear5", "Zombieappear6", "Bossappear1", "Bossappear2", "Bossappear3", "BossDied1",
    "BossDied2", "BossDied3", "Pet01Hit", "Pet02Hit", "Pet03Hit", "Pet04Hit", "Pet05Hit", "Pet06Hit", "Pet07Hit",
    "Pet08Hit", "Pet09Hit", "Pet10Hit", "Pet11Hit", "Pet12Hit", "Pet13Hit", "Pet14Hit", "Pet15Hit",
    "FillBulletSound", "BloodSound", "PetAttackSpeedPlusSound", "CriticalChancePlusSound",
    "CriticalDamagePlusSound", "CoinRewardPlusSound", "AddTimeSound", "RewardCoinSound", "DamageOverTimeSound",
    "FillIntervalPlusSound", "DamageSound", "SpeedUpSound", "Slotduration", "Slotget", "DropCoin",
    "ReplicationSound", "Pet16Hit", "Pet17Hit", "Pet18Hit", "Pet19Hit", "Pet20Hit", "Pet21Hit", "Pet22Hit",
    "Pet23Hit", "Pet24Hit", "Pet25Hit", "Pet26Hit", "Pet27Hit", "Pet28Hit", "Pet29Hit", "Pet30Hit", "boxdrop",
    "candown", "canup", "hormonedrop", "hormoneuse", "reborn", "help"};
// A skill's clip is found by adding "Sound" to its effect name, as in "FillBullet" and
// "FillBulletSound". Some effects listed here, such as GlobalDamagePlus, have no such clip, so a
// skill row using one of them fails the sound check below.
const std::set<std::string> kSkillEffects = {
    "GlobalDamagePlus", "PlayerDamagePlus", "PetDamagePlus", "PetDamagePlusDic", "PetAttackSpeedPlus",
    "PetAttackSpeedPlusDic", "CriticalChancePlus", "CriticalDamagePlus", "FillIntervalPlus", "CoinRewardPlus",
    "BossCoinRewardPlus", "CoinCostSubPlus", "DiamondRewardPlus", "SkillCDSubPlus", "SkillDurationPlus",
    "Replication", "FillBullet", "Blood", "Damage", "RewardCoin", "AddTime", "SubBlood", "SpeedUp",
    "DamageOverTime"};
// Effects a pet can add and take away again by applying the negated value.
const std::set<std::string> kAddingEffects = {
    "GlobalDamagePlus", "PlayerDamagePlus", "PetDamagePlus", "PetAttackSpeedPlus", "CriticalChancePlus",
    "CriticalDamagePlus", "CoinRewardPlus", "BossCoinRewardPlus", "CoinCostSubPlus", "DiamondRewardPlus",
    "SkillCDSubPlus", "SkillDurationPlus", "SubBlood", "DamageOverTime"};
const std::set<std::string> kQuestTriggers = {
    "KillBoss", "KillEnemy", "Reborn", "GetCoin", "GetDiamond", "PetUpgrade", "TodayKillMaxBoss",
    "TodayKillRandomEnemy", "TodayOpenAdBox", "TodayRotateWheel", "CompleteAllDaily", "MaxMission",
    "MaxPlayerLevel", "GetPet", "MaxPetLevel", "PetLevel", "TotalPetAttack", "PassGameInTime"};
const std::set<std::string> kGuideOverlays = {
    "sliderToFight", "clickToSpawnBean", "clickPlayer", "upgradePlayer", "clickLeanSkill", "clickClosePlayer",
    "clickSkill", "clickPlayerLight", "clickReborn", "clickPet", "switchPet", "upgradePet", "clickWheel",
    "clickRotateWheel", "clickAdStore", "clickReduceReborn", "clickOpenAdSpeedup", "clickWatchAdSpeedup",
    "openExtraBtn", "clickChart", "clickFirstTimeTravel", "clickPetUpNew", "clickPetSelectNew",
    "clickPetUpgradeNew_1", "clickPetUpgradeNew_2", "placePet"};
// Preference keys a tutorial step may set: the unlock and tutorial flags and the two markers.
const std::set<std::string> kGuideUnlocks = {
    "UnlockPlayer", "UnlockPlayerUpgrade", "UnlockSkill", "UnlockReborn", "UnlockPet", "UnlockShop",
    "UnlockWheel", "UnlockQuest", "UnlockRedBean", "UnlockAdStore", "GuidedReborn", "GuidedChart",
    "rebornEndAfter400", "rebornEndAfter1700"};
// These are bare trigger types. A row's trigger value is appended later to form the full key, so
// "missionBegin" covers a trigger for mission 1 as well as one for mission -3.
const std::set<std::string> kGuideTriggers = {
    "gameStart", "missionBegin", "rebornedMissionBegin", "missionEnd", "guideChart", "dying", "deadBlack",
    "rebornIng", "rebornEnd", "rebornEndAfter400", "rebornEndAfter1700", "firstFailAfterMission20",
    "firstLessBean40", "firstChangePlayerDisplay"};
const std::vector<int> kTutorialPets = {6, 8, 9, 20, 24, 26};  // the owned pets of a fresh install

// Reads the asset folder named at build time directly, without the engine's text assets. The extra
// tables that are not part of ConfigTables are loaded through it by the tests that need them.
bloomhold::JsonTableLoader Shipped() {
    return bloomhold::JsonTableLoader(tables_test::FolderSource({std::filesystem::path(BLOOMHOLD_ASSETS_DIR)}));
}

// Loads the whole set once for the suite, since the tests only read it. T() dereferences the
// shared pointer, so it may be used only between the suite's set-up and tear-down, not from a
// static initialiser.
class ShippedTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() { tables_ = new ConfigTables(ConfigTables::Load(Shipped())); }
    static void TearDownTestSuite() {
        delete tables_;
        tables_ = nullptr;
    }
    static const ConfigTables& T() { return *tables_; }

private:
    static inline ConfigTables* tables_ = nullptr;
};

TEST_F(ShippedTables, LoadThroughTheEngineAssetsToo) {
    // The guard must be in place before the loads below, which take no loader and go through the
    // process-wide assets.
    process_test::ProcessGuard process;  // the shipped assets
    const ConfigTables tables = ConfigTables::Load();
    EXPECT_EQ(tables.LastMission(), T().LastMission());
    EXPECT_NO_THROW((void)bloomhold::LanguageTable::Load());
    EXPECT_NO_THROW((void)bloomhold::LoadGuideInfos());
}

TEST_F(ShippedTables, EveryReachableMissionHasARow) {
    const int last = T().LastMission();
    EXPECT_GE(last, 1701) << "the tutorial's last marker comes after a rebirth beyond mission 1700";
    EXPECT_EQ(last % 50, 0) << "the mission strip looks up the boss of the next multiple of 50";
    for (int m = -3; m <= last; ++m) ASSERT_TRUE(T().missionInfos.Contains(m)) << "mission " << m;
    // Together with the loop above this rules out stray keys. Missions -3 to last make last + 4
    // rows, because -3, -2, -1 and 0 come before mission 1; a last mission of 2000 would need 2004
    // rows.
    EXPECT_EQ(T().missionInfos.Size(), static_cast<std::size_t>(last + 4));
    // The two missions named in the game configuration are separate settings, so they are checked
    // against the table on their own.
    for (int m : {T().gameConfig.BeforeRebornMission1, T().gameConfig.BeforeRebornMission2})
        EXPECT_TRUE(T().missionInfos.Contains(m)) << m;
}

TEST_F(ShippedTables, WavesNameKnownZombiesAndBossesHaveTheirBoss) {
    for (const auto& [m, row] : T().missionInfos) {
        ASSERT_FALSE(row.enemyIds.empty()) << "mission " << m;
        // The two lists are parallel, an enemy id and its count at the same index. The loop below
        // indexes both, so a difference in length has to end the test here.
        ASSERT_EQ(row.enemyIds.size(), row.enemyCounts.size()) << "mission " << m;
        int zombies = 0;
        for (std::size_t i = 0; i < row.enemyIds.size(); ++i) {
            ASSERT_TRUE(T().enemyInfos.Contains(row.enemyIds[i])) << "mission " << m;
            EXPECT_GT(row.enemyCounts[i], 0) << "mission " << m;
            zombies += row.enemyCounts[i];
        }
        // The limit applies to the whole wave, summed over its enemy entries, and leaves a little
        // room below what the spawn box holds.
        EXPECT_LE(zombies, 12) << "mission " << m << ": the spawn box has room for about 14";
        // Hit points are kept as digit strings because they outgrow the integer types. The form is
        // checked as well as the value, since a badly written number would upset the big-number
        // comparisons made on it elsewhere.
        EXPECT_TRUE(bloomhold::IsCanonicalDigits(row.blood) && row.blood != "0") << "mission " << m;
        const auto& first = T().enemyInfos.At(row.enemyIds.front());
        // Mission 0 passes this test too, so it must be a boss mission. Missions -3 to -1 leave a
        // non-zero remainder and count as normal ones.
        if (m % 10 == 0) {
            EXPECT_EQ(first.enemyType, 2) << "boss mission " << m;
            // The boss has to be the first entry of the wave and appear once. Further entries may
            // follow it and are not held to a type.
            EXPECT_EQ(row.enemyCounts.front(), 1) << "boss mission " << m;
        } else {
            // A normal mission may not contain a boss anywhere in its wave, so all its entries are
            // checked and not just the first.
            for (int id : row.enemyIds) EXPECT_EQ(T().enemyInfos.At(id).enemyType, 1) << "mission " << m;
        }
        // Mission 0 is also a multiple of 50, so it has to be excluded explicitly. From mission 50
        // on, these bosses need both sprite names, and either one missing fails the check.
        if (m > 0 && m % 50 == 0) {
            EXPECT_FALSE(first.atlasName.empty() || first.progressSpriteName.empty()) << "mission " << m;
        }
    }
    for (int special : {T().hormoneConfig.hormoneEnemyID, T().kidnapConfig.kidnapEnemyID})
        EXPECT_TRUE(T().enemyInfos.Contains(special)) << special;
    for (int id : T().chartEnemyIds) EXPECT_TRUE(T().enemyInfos.Contains(id)) << id;
    for (const auto& [id, row] : T().enemyInfos) {
        // Enemies of type 1 must be listed in the bestiary, while other types may be absent from
        // it. The loop above covers the opposite direction, that a bestiary entry refers to an
        // existing enemy.
        EXPECT_TRUE(std::find(T().chartEnemyIds.begin(), T().chartEnemyIds.end(), id) != T().chartEnemyIds.end() ||
                    row.enemyType != 1)
            << "zombie " << id << " can be met but has no bestiary entry";
        EXPECT_GT(row.speed, 0.f) << id;
        // The weight is a string as well, so this compares text and catches exactly "0".
        EXPECT_NE(row.bloodWeight, "0") << id;
    }
}

TEST_F(ShippedTables, HitPointsAndRewardsGrowTogether) {
    const int last = T().LastMission();
    // The values are decimal strings, and plain text order would place "9" after "10", so the
    // comparison goes through the big-number helper. Equal neighbours are allowed: the curves may
    // stay flat but not fall.
    auto grows = [](const std::string& before, const std::string& after) {
        return BigNumberUtil::LessOrEqual(before, after);
    };
    for (int m = 2; m <= last; ++m) {
        // Skips the boss itself and the mission right after it, whose predecessor is the boss.
        // Missions 10 and 11 are passed over, and the comparison resumes with 11 against 12.
        if (m % 10 == 0 || (m - 1) % 10 == 0) continue;  // compare normal missions with normal ones
        const auto& a = T().missionInfos.At(m - 1);
        const auto& b = T().missionInfos.At(m);
        EXPECT_TRUE(grows(a.blood, b.blood)) << "blood at mission " << m;
        EXPECT_TRUE(grows(a.rewardCoin, b.rewardCoin)) << "coins at mission " << m;
    }
    // Bosses are compared with the boss ten missions earlier, so the first pair is 10 and 20.
    for (int m = 20; m <= last; m += 10) {
        const auto& a = T().missionInfos.At(m - 10);
        const auto& b = T().missionInfos.At(m);
        EXPECT_TRUE(grows(a.blood, b.blood)) << "boss blood at mission " << m;
        EXPECT_TRUE(grows(a.rewardCoin, b.rewardCoin)) << "boss coins at mission " << m;
    }
    for (int m = 1; m <= last; ++m) {
        // Diamonds must not fall from one mission to the next, bosses included, so there is no
        // skipping here. The first step compares mission 1 with mission 0, which therefore needs a
        // row as well.
        EXPECT_TRUE(grows(T().missionInfos.At(m - 1).rewardDiamond, T().missionInfos.At(m).rewardDiamond)) << m;
        EXPECT_GT(T().missionInfos.At(m).rewardBullet, 0) << m;
    }
    // Big numbers indeed: the last boss's hit points run far past the unit suffixes' letters.
    EXPECT_GT(T().missionInfos.At(last).blood.size(), 18u);
}

TEST_F(ShippedTables, BeforeTheFirstRebirthBossTenIsGentleAndBossTwentyUnbeatable) {
    const auto& g = T().gameConfig;
    EXPECT_EQ(g.BeforeRebornMission1, 20);  // the failed screen offers the rebirth from there
    // The configured hit points must be more than ten times those in the mission's own row. If row
    // 20 held 5000, the override would have to exceed 50000.
    EXPECT_TRUE(BigNumberUtil::GreaterThan(g.BeforeRebornBlood1, BigNumberUtil::Multiply(T().missionInfos.At(20).blood, "10")));
    // The second override works the other way and must be lower than the hit points in its
    // mission's row.
    EXPECT_TRUE(BigNumberUtil::LessThan(g.BeforeRebornBlood2, T().missionInfos.At(g.BeforeRebornMission2).blood));
}

TEST_F(ShippedTables, HeroLevelsAreContiguousAndGrow) {
    const auto& levels = T().playerAttackInfos;
    ASSERT_GE(levels.Size(), 200u) << "the video jump after a rebirth from mission 2000 reaches level 190";
    // With as many rows as there are levels, finding 1 to Size() proves that there are no gaps and
    // no keys outside that range. The loop below relies on this when it reads level l + 1.
    for (int l = 1; l <= static_cast<int>(levels.Size()); ++l) ASSERT_TRUE(levels.Contains(l)) << l;
    for (int l = 1; l < static_cast<int>(levels.Size()); ++l) {
        const auto& a = levels.At(l);
        const auto& b = levels.At(l + 1);
        // Unlike the mission curves, attack and price must rise strictly, so an upgrade that costs
        // the same or adds nothing fails.
        EXPECT_TRUE(BigNumberUtil::LessThan(a.attack, b.attack)) << "attack at level " << l + 1;
        EXPECT_TRUE(BigNumberUtil::LessThan(a.costCoin, b.costCoin)) << "price at level " << l + 1;
        // Covers the steps from 10 to 11, 15 to 16, 20 to 21 and so on. The band from 1.49 to 1.5
        // leaves room for rounding down: an attack of 1000 must be followed by 1490 to 1500.
        if (l >= 10 && l % 5 == 0) {  // the hero screen shows "x1.5" for these levels
            EXPECT_TRUE(BigNumberUtil::LessOrEqual(BigNumberUtil::Multiply(a.attack, 1.49f), b.attack)) << l;
            EXPECT_TRUE(BigNumberUtil::LessOrEqual(b.attack, BigNumberUtil::Multiply(a.attack, 1.5f))) << l;
        }
    }
    EXPECT_TRUE(levels.Contains(10)) << "the tutorial fights at level 10";
}

TEST_F(ShippedTables, HeroFormsUnlockInRisingOrderFromFormOne) {
    ASSERT_TRUE(T().playerInfos.Contains(1));
    // EntryAt(0) goes by position and not by key, so the first row in the table has to be
    // available from hero level 1.
    EXPECT_EQ(T().playerInfos.EntryAt(0).second.unlockLevel, 1);
    int previous = 0;
    for (const auto& [id, row] : T().playerInfos) {
        // The strict comparison also keeps two forms from sharing an unlock level, which matters
        // because the forms are indexed by that level too. Starting from 0 lets the first form
        // pass with level 1.
        EXPECT_GT(row.unlockLevel, previous) << "form " << id;
        // A form that unlocks beyond the last hero level could not be reached.
        EXPECT_LE(row.unlockLevel, static_cast<int>(T().playerAttackInfos.Size())) << "form " << id;
        previous = row.unlockLevel;
    }
}

TEST_F(ShippedTables, PetsHaveWhatTheirScreensAndAttacksRead) {
    const int maxLevel = T().gameConfig.petMaxLevel;
    EXPECT_GT(maxLevel, 70) << "the tutorial pets stand at level 70";
    for (int id = 1; id <= 30; ++id) EXPECT_TRUE(T().petInfos.Contains(id)) << "pet " << id << " has a hit sound";
    for (int id : kTutorialPets) EXPECT_TRUE(T().petInfos.Contains(id)) << id;
    // An upgrade row is keyed by the level it starts from, so the maximum level needs none. With a
    // maximum of 80 the rows must cover 1 to 79.
    for (int l = 1; l < maxLevel; ++l) EXPECT_TRUE(T().petUpgradeInfos.Contains(l)) << "upgrade from level " << l;
    for (const auto& [id, pet] : T().petInfos) {
        // One entry is needed for each full ten levels, so a maximum of 80 calls for at least
        // eight. A longer list is accepted.
        EXPECT_GE(pet.superGrownAttack.size(), static_cast<std::size_t>(maxLevel / 10)) << "pet " << id;
        // The three unlock levels must rise strictly and the last must lie within the maximum, so
        // that all three skills can be reached, one after another.
        EXPECT_TRUE(pet.skillUnlockLevel1 < pet.skillUnlockLevel2 && pet.skillUnlockLevel2 < pet.skillUnlockLevel3 &&
                    pet.skillUnlockLevel3 <= maxLevel)
            << "pet " << id;
        // Pet skills are held to the smaller set of effects because they are undone by applying
        // the negated value. An effect outside that set could not be taken back this way.
        for (const std::string& type : {pet.skillType1, pet.skillType2, pet.skillType3})
            EXPECT_TRUE(kAddingEffects.contains(type)) << "pet " << id << " skill " << type;
        EXPECT_TRUE(pet.damageType >= 0 && pet.damageType <= 3) << id;
        EXPECT_TRUE(pet.attackType >= 1 && pet.attackType <= 8) << id;
        // An empty path list is accepted for the other attack types; these two need at least one
        // path.
        if (pet.attackType == 1 || pet.attackType == 4) {
            EXPECT_FALSE(pet.paths.empty()) << "pet " << id;
        }
        EXPECT_GE(pet.countOrDistance, 1.f) << id;
        EXPECT_GT(pet.attackSpeed, 0.f) << id;
        EXPECT_TRUE(pet.star >= 0 && pet.star <= 3) << id;
        // The bars are stored as fractions, so a value written as a percentage, such as 75, would
        // be out of range.
        for (float bar : {pet.PWRPercentValue, pet.ATKPercentValue, pet.SPDPercentValue})
            EXPECT_TRUE(bar >= 0.f && bar <= 1.f) << id;
        EXPECT_FALSE(pet.sourceDes.empty() || pet.prefabName.empty() || pet.spriteName.empty()) << id;
    }
    std::string previous = "0";
    for (const auto& [level, row] : T().petUpgradeInfos) {
        // The rows are taken in table order, so this also fails when they are out of sequence and
        // a price drops. Equal prices pass, and the "0" start accepts any first price.
        EXPECT_TRUE(BigNumberUtil::LessOrEqual(previous, row.cost)) << level;
        previous = row.cost;
    }
    for (int slot = 1; slot <= 6; ++slot) EXPECT_TRUE(T().petLockPosInfos.Contains(slot)) << slot;
    for (const auto& [id, group] : T().petGroupInfos)
        for (int pet : group.petIds) EXPECT_TRUE(T().petInfos.Contains(pet)) << "group " << id;
}

TEST_F(ShippedTables, PathFilesOfThePetsExistOnceThePathsShip) {
    // This path is added by hand so that its file is required even if no pet row names it. The set
    // then merges paths shared by several pets, and each file is checked once.
    std::set<std::string> names = {"parabola01"};
    for (const auto& [id, pet] : T().petInfos) names.insert(pet.paths.begin(), pet.paths.end());
    const std::filesystem::path dir = std::filesystem::path(BLOOMHOLD_ASSETS_DIR) / "Jsons";
    for (const std::string& name : names) EXPECT_TRUE(std::filesystem::exists(dir / (name + ".json"))) << name;
}

TEST_F(ShippedTables, StoreWheelAndAdStoreSellKnownPets) {
    const auto loader = Shipped();
    const auto store = bloomhold::LoadStoreInfos(loader);
    // Inserting into a set reports whether the value was new, which is how the loop finds repeats.
    // Pet ids and store ids are tracked apart, because a pet sold twice could still have two
    // different store ids.
    std::set<int> storePets, storeIds;
    for (const auto& row : store) {
        EXPECT_TRUE(T().petInfos.Contains(row.petId)) << row.petId;
        EXPECT_TRUE(storePets.insert(row.petId).second) << "pet " << row.petId << " sold twice";
        EXPECT_TRUE(storeIds.insert(row.id).second) << "store id " << row.id;
        EXPECT_NE(row.starCost, "0") << row.petId;
    }
    // Trial pets are sold afterwards at a discount, so they must be store pets.
    EXPECT_TRUE(storePets.contains(T().kidnapConfig.firstUsePetID));
    // Both trial pets are configured separately, so both have to be found among the pets collected
    // from the store rows.
    EXPECT_TRUE(storePets.contains(T().kidnapConfig.secondUsePetID));

    const auto wheel = bloomhold::LoadWheelRewardInfos(loader);
    // Prizes 1 to 9 must exist before the loop examines whatever rows the table holds.
    for (int id = 1; id <= 9; ++id) ASSERT_TRUE(wheel.Contains(id)) << "wheel prize " << id;
    bool freePrize = false;
    for (const auto& [id, prize] : wheel) {
        // Looks for a prize that can be won with no earlier spins and has a positive weight. Prize
        // 9 does not count towards this, so the table needs another prize that meets both
        // conditions.
        if (id != 9 && prize.unlockRotateCount == 0 && prize.weight > 0) freePrize = true;
        ASSERT_TRUE(prize.rewardType == "star" || prize.rewardType == "pet") << id;
        EXPECT_TRUE(bloomhold::IsCanonicalDigits(prize.rewardCount)) << id;
        if (prize.rewardType == "pet") {
            // For a pet prize the count column holds a pet id and not an amount. The same column
            // is an amount for stars, which is why the type decides how it is checked.
            EXPECT_TRUE(T().petInfos.Contains(std::stoi(prize.rewardCount))) << id;
            // The pool may be empty, but a pet listed in it must exist.
            for (int pet : prize.petPool) EXPECT_TRUE(T().petInfos.Contains(pet)) << id;
        }
    }
    EXPECT_TRUE(freePrize) << "a player who never spun must be able to win something";

    const auto boxes = bloomhold::LoadAdStoreInfos(loader);
    for (int id = 1; id <= 3; ++id) ASSERT_TRUE(boxes.Contains(id)) << "ad-store box " << id;
    for (const auto& [id, box] : boxes) {
        // Reward types and counts are parallel lists read by the same index, so their lengths must
        // agree before the loop below uses them.
        ASSERT_EQ(box.rewardTypes.size(), box.rewardCounts.size()) << id;
        ASSERT_FALSE(box.rewardTypes.empty()) << id;
        // A search that moves forward past star entries needs something else at the end to stop
        // on. A list ending in "star" could leave it with nothing to find.
        EXPECT_NE(box.rewardTypes.back(), "star") << "box " << id << ": the search for the next pet must end";
        EXPECT_EQ(box.rewardTypes.front(), "pet") << "box " << id << ": a fixed first grant takes entry 0";
        EXPECT_GT(box.videoCount, 0) << id;
        for (std::size_t i = 0; i < box.rewardTypes.size(); ++i) {
            // Only pet entries carry a pet id in the count list. For other types the number is
            // left unchecked, as it does not refer to a row.
            if (box.rewardTypes[i] != "pet") continue;
            ASSERT_TRUE(T().petInfos.Contains(box.rewardCounts[i])) << id;
            // The lookup is valid because the line above ends the test for an unknown pet. A star
            // value of 0 is allowed for pets in general, but not for those shown in a box.
            EXPECT_GE(T().petInfos.At(box.rewardCounts[i]).star, 1) << "box " << id << " shows a rarity sprite";
        }
    }
}

TEST_F(ShippedTables, DailyRewardsDropBoxesAndBackgrounds) {
    // Days are looked up by key from 1 to 7, so a missing day ends the test before its row is
    // read.
    for (int day = 1; day <= 7; ++day) {
        ASSERT_TRUE(T().dailyInfos.Contains(day)) << day;
        const auto& d = T().dailyInfos.At(day);
        ASSERT_TRUE(d.rewardType == "star" || d.rewardType == "pet") << day;
        // Here too a pet reward stores the pet id in the count field, while a star reward stores
        // an amount.
        if (d.rewardType == "pet") {
            EXPECT_TRUE(T().petInfos.Contains(d.rewardCount)) << day;
        }
        EXPECT_GT(d.rewardCount, 0) << day;
    }
    float weights = 0;
    for (const auto& [id, box] : T().dropBoxInfos) {
        EXPECT_TRUE(box.rewardType == "coin" || box.rewardType == "star" || box.rewardType == "diamond") << id;
        EXPECT_GT(box.weight, 0.f) << id;
        EXPECT_GT(box.rewardCount, 0.f) << id;
        weights += box.weight;
    }
    // The weights are already checked one by one, so what this adds is the empty table: the loop
    // would pass without running and the sum would stay 0.
    EXPECT_GT(weights, 0.f);
    // Backgrounds are keyed by their unlock mission, so key 1 means the one available from mission
    // 1.
    EXPECT_TRUE(T().bgInfos.Contains(1)) << "a rebirth resets the background to the mission-1 one";
    for (const auto& [unlock, bg] : T().bgInfos) EXPECT_FALSE(bg.path.empty()) << unlock;
    ASSERT_TRUE(T().bulletInfos.Contains(1) && T().bulletInfos.Contains(2));
}

TEST_F(ShippedTables, SkillsNameEffectsWithSoundsAndEverySlotCanFill) {
    const auto loader = Shipped();
    const auto skills = bloomhold::LoadSkillInfos(loader);
    const auto costs = bloomhold::LoadSkillCostInfos(loader);
    const auto sounds = bloomhold::LoadSoundInfos(loader);
    EXPECT_TRUE(skills.Contains(1) && skills.Contains(2)) << "the first two skills learned are 2, then 1";
    // Filling a slot uses up one skill. With six slots and five skills, the last slot would have
    // nothing left to offer.
    EXPECT_GE(skills.Size(), costs.Size()) << "every learn slot must find an unlearned skill";
    EXPECT_EQ(costs.Size(), 6u) << "six skill slots";
    for (const auto& [id, skill] : skills) {
        EXPECT_TRUE(kSkillEffects.contains(skill.type)) << "skill " << id << ": " << skill.type;
        // The clip name is built from the effect name, so nothing else in the tables ties the two
        // together. Renaming an effect or a clip alone breaks the link and fails here.
        EXPECT_TRUE(sounds.Contains(skill.type + "Sound")) << "skill " << id << " plays " << skill.type << "Sound";
        EXPECT_GE(skill.maxLevel, 1) << id;
        EXPECT_GT(skill.cooldown, 0.f) << id;
        EXPECT_TRUE(skill.growthType == 1 || skill.growthType == 2) << id;
        // An instant skill has no running time, so its duration is not looked at.
        if (!skill.instant) {
            EXPECT_GT(skill.duration, 0.f) << id;
        }
    }
    int previousMission = 0;
    for (const auto& [slot, cost] : costs) {
        // Prices and missions for the upgrades share an index, so a shorter list would leave an
        // upgrade without one of its two conditions.
        EXPECT_EQ(cost.upgradeCosts.size(), cost.upgradeMissions.size()) << "slot " << slot;
        EXPECT_FALSE(cost.upgradeCosts.empty()) << "slot " << slot;
        // The learn missions must rise strictly from slot to slot, because the slots are filled in
        // this order. The starting value of 0 requires the first to be mission 1 or later.
        EXPECT_GT(cost.learnMission, previousMission) << "slot " << slot;
        EXPECT_LE(cost.learnMission, T().LastMission()) << "slot " << slot;
        previousMission = cost.learnMission;
    }
    // Slot 0 must be available by the time the tutorial asks for a skill; an earlier mission is
    // fine.
    EXPECT_LE(costs.At(0).learnMission, 15) << "the skill tutorial runs at mission 15";
}

TEST_F(ShippedTables, EverySoundTypeHasExactlyOneClip) {
    const auto sounds = bloomhold::LoadSoundInfos(Shipped());
    // Equal sizes plus the lookups below give a one-to-one match, so an extra clip fails as surely
    // as a missing one. Names differ by case: "BoxDrop" and "boxdrop" are two separate entries.
    EXPECT_EQ(sounds.Size(), kSoundTypes.size());
    for (const auto& name : kSoundTypes) {
        ASSERT_TRUE(sounds.Contains(name)) << name;
        EXPECT_FALSE(sounds.At(name).filePath.empty()) << name;
        EXPECT_GE(sounds.At(name).delayTime, 0.f) << name;
    }
}

TEST_F(ShippedTables, QuestsFormWellOrderedChainsWithValidRewards) {
    const auto quests = bloomhold::LoadQuestInfos(Shipped());
    int dailyPool = 0, allDailies = 0;
    std::set<std::tuple<int, std::string, std::string, std::string>> keys;
    for (const auto& [id, q] : quests) {
        ASSERT_TRUE(kQuestTriggers.contains(q.triggerType)) << "quest " << id << ": " << q.triggerType;
        ASSERT_TRUE(q.questType == 1 || q.questType == 2) << id;
        EXPECT_TRUE(bloomhold::IsCanonicalDigits(q.triggerValue1) && bloomhold::IsCanonicalDigits(q.triggerValue2))
            << "quest " << id << ": chains sort by these digit strings";
        // The tuple is a quest's place in its chain: quest type, trigger, second value, first
        // value. Two quests that agree on all four would have no defined order, even though their
        // ids differ.
        EXPECT_TRUE(keys.insert({q.questType, q.triggerType, q.triggerValue2, q.triggerValue1}).second)
            << "quest " << id << " has the same place in its chain as another";
        ASSERT_TRUE(q.rewardType == "coin" || q.rewardType == "diamond" || q.rewardType == "star" ||
                    q.rewardType == "pet")
            << id;
        // Has to hold before the pet branch, where std::stoi would throw on text that does not
        // start with a number. Ending the test here gives a message with the quest id instead.
        ASSERT_TRUE(bloomhold::IsCanonicalDigits(q.rewardValue)) << id;
        if (q.rewardType == "pet") {
            EXPECT_TRUE(T().petInfos.Contains(std::stoi(q.rewardValue))) << id;
        }
        if (q.triggerType == "PetUpgrade") {
            // Type 1 is the daily kind, and this trigger counts upgrades made today, so it would
            // not fit a lasting quest.
            EXPECT_EQ(q.questType, 1) << "quest " << id << " counts today's upgrades";
        }
        if (q.triggerType == "MaxMission") {
            EXPECT_EQ(q.questType, 2) << id;
            // A target beyond the last mission could not be completed.
            EXPECT_LE(std::stoi(q.triggerValue1), T().LastMission()) << id;
        }
        // The conditional picks which of the two counters to raise. The quest for finishing all
        // dailies is kept out of the pool, so the minimum of four below refers to ordinary daily
        // quests.
        if (q.questType == 1) (q.triggerType == "CompleteAllDaily" ? allDailies : dailyPool) += 1;
        EXPECT_FALSE(q.name.empty() || q.des.empty()) << id;
    }
    EXPECT_EQ(allDailies, 1);
    EXPECT_GE(dailyPool, 4);
}

TEST_F(ShippedTables, TheTutorialScriptIsConsistent) {
    const auto rows = bloomhold::LoadGuideInfos(Shipped());
    std::map<int, std::vector<bloomhold::GuideInfo>> guides;
    std::set<std::string> triggers;
    for (const auto& row : rows) {
        // Rows are grouped by guide id in file order. The order of the steps is settled later by
        // sorting, so a guide's rows need not stand together in the table.
        guides[row.id].push_back(row);
        if (!row.triggerType.empty()) {
            EXPECT_TRUE(kGuideTriggers.contains(row.triggerType)) << "guide " << row.id << ": " << row.triggerType;
            // Type and value are joined into one key, as in "missionBegin3". The key must be
            // unique across all guides, because GuideProgress refuses to build its trigger table
            // when one occurs twice.
            EXPECT_TRUE(triggers.insert(row.triggerType + std::to_string(row.triggerValue)).second)
                << "trigger " << row.triggerType << row.triggerValue << " starts two steps";
        }
        EXPECT_TRUE(row.showGuideName.empty() || kGuideOverlays.contains(row.showGuideName))
            << "guide " << row.id << " step " << row.stepId << ": " << row.showGuideName;
        for (const auto& key : row.unlockFunctions)
            EXPECT_TRUE(kGuideUnlocks.contains(key)) << "guide " << row.id << " sets " << key;
        EXPECT_TRUE(row.operationName.empty() || row.operationName == "spawn6RedBean" || row.operationName == "rewardPet")
            << row.id;
        // Giving the pet moves the guide on by itself, and so does an overlay, so a step may have
        // one or the other but not both.
        EXPECT_TRUE(row.operationName != "rewardPet" || row.showGuideName.empty()) << "guide " << row.id << " would advance twice";
        const std::set<std::string> endOps = {"", "PlayRebornHideAni", "releaseSkill", "plantDead", "reborn"};
        EXPECT_TRUE(endOps.contains(row.guideEndOperation)) << row.id;
        EXPECT_TRUE(row.posId >= 1 && row.posId <= 6) << row.id;
        EXPECT_FALSE(row.talkContent.empty()) << row.id;
    }
    for (auto& [id, steps] : guides) {
        // Sorting by step id makes front() the opening step and lets the loop below compare ids
        // with positions.
        std::sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.stepId < b.stepId; });
        // The opening step needs a trigger because no earlier step can lead into it. Later steps
        // may go without one and follow on from the step before.
        ASSERT_FALSE(steps.front().triggerType.empty()) << "guide " << id << " has no start";
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // Position i must hold step i + 1, which catches gaps, repeats and a start other than
            // 1. A guide with steps 1, 2 and 4 stops at the third.
            ASSERT_EQ(steps[i].stepId, static_cast<int>(i) + 1) << "guide " << id << " steps must run 1, 2, 3 ...";
            // The end mark must be on the last step and on no other: for three steps the expected
            // values are false, false, true.
            EXPECT_EQ(steps[i].isEnd, i + 1 == steps.size()) << "guide " << id << " step " << i + 1;
        }
        // A completion mark before the last part would drop the later parts' triggers.
        const int complete = steps.front().canCompleteStepId;
        // The setting is read from the first step, and 0 means there is no early completion. With
        // a value of 2, steps 3 and later may not carry a trigger, while steps 1 and 2 may.
        if (complete != 0) {
            for (const auto& s : steps)
                if (s.stepId > complete) {
                    EXPECT_TRUE(s.triggerType.empty()) << "guide " << id;
                }
        }
    }
    EXPECT_TRUE(T().petInfos.Contains(1)) << "the tutorial's pet reward is pet 1";
    // These guides are looked up by fixed number, so renumbering them in the table has to be
    // matched here.
    for (int analyticsGuide : {1, 2, 3, 4, 5, 7, 9, 11, 34}) EXPECT_TRUE(guides.contains(analyticsGuide)) << analyticsGuide;
    EXPECT_TRUE(guides.contains(33)) << "the free speed-up is offered during guide 33";
}

TEST_F(ShippedTables, OneRowTablesHoldUsableTuning) {
    const auto& g = T().gameConfig;
    for (int speed : {g.playerAutoAttackSpeed1, g.playerAutoAttackSpeed2, g.playerAutoAttackSpeed3, g.playerAutoAttackSpeed4})
        EXPECT_GT(speed, 0);
    EXPECT_GT(g.addCoinDurtaion, 0.f);
    EXPECT_GT(g.speedupDuration, 0.f);
    EXPECT_GT(g.maxRebornCount, 0);
    EXPECT_GT(T().endlessConfig.endlessCreatBulletInterval, 0.f);
    // An interval of 1 is refused, so the configured event cannot be set to fall on every mission.
    EXPECT_GE(T().hormoneConfig.hormoneMissionInterval, 2);
    EXPECT_GT(T().kidnapConfig.petUseTempTime, 0);
    EXPECT_GT(T().kidnapConfig.petOnSaleTime, 0);
    // Checked against the pet table itself, apart from the store test that requires the same two
    // pets to be on sale.
    EXPECT_TRUE(T().petInfos.Contains(T().kidnapConfig.firstUsePetID));
    EXPECT_TRUE(T().petInfos.Contains(T().kidnapConfig.secondUsePetID));
}

TEST(ShippedLinks, ArePlaceholdersThatReachNoRealSite) {
    for (std::string_view link : {ConfigTables::privacyPolicyUrl, ConfigTables::termsOfServiceUrl,
                                  ConfigTables::socialPageUrl, ConfigTables::appStorePageUrl}) {
        // The prefix includes the slash after the host, so a longer host name that merely begins
        // the same way does not pass. The .invalid ending is reserved and does not resolve.
        EXPECT_TRUE(link.starts_with("https://example.invalid/")) << link;
    }
    // The store page uses a different scheme, with a package id in place of a host, so it is
    // checked apart from the web links.
    EXPECT_TRUE(ConfigTables::storePageUrl.starts_with("market://details?id=invalid.")) << ConfigTables::storePageUrl;
}

}  // namespace
