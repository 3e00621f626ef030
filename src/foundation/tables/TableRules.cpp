/*
 * Checks loaded tables against each other and throws a TableError at the first broken rule;
 * nothing is collected or repaired. Each check makes an At for a table and row, whose small rule
 * methods do the comparing and build the message, while HasRows, HasKeys and EachRow cover whole
 * tables. CheckConfigTables works on tables already loaded, whereas CheckOwnerTables loads its own
 * through the loader and drops them when done. Order matters inside the checks: lists read side by
 * side have their lengths compared before one is read with the other's index.
 */
#include "foundation/tables/TableRules.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/tables/LanguageTable.h"
#include "foundation/tables/OwnerTables.h"
#include "foundation/tables/TableError.h"

namespace bloomhold {
namespace {

// Where a rule is checked: one row of one table (or the table as a whole).
class At {
public:
    // Without a row the error speaks of the table as a whole. The name is only viewed, not copied,
    // so it must outlive this object.
    At(std::string_view table, std::optional<std::size_t> row = std::nullopt) : table_(table), row_(row) {}

    [[noreturn]] void Fail(TableErrorKind kind, std::string_view field, const std::string& detail) const {
        throw TableError(kind, TableAssetPath(table_), row_, std::string(field), detail);
    }

    template <typename N>
    void Positive(std::string_view field, N value) const {
        // Written as a negation so that a NaN fails too: NaN > 0 is false, but so is NaN <= 0,
        // which would let it through.
        if (!(value > 0)) Fail(TableErrorKind::OutOfRange, field, "must be above 0, is " + std::to_string(value));
    }
    template <typename N>
    void AtLeast(std::string_view field, N value, N least) const {
        // Negated for the same reason as in Positive, so a NaN is refused.
        if (!(value >= least))
            Fail(TableErrorKind::OutOfRange, field,
                 "must be at least " + std::to_string(least) + ", is " + std::to_string(value));
    }
    // Works with any map that has Contains for an int32 id. `what` is just the noun of the
    // message, as in "zombie 12 does not exist".
    template <typename Map>
    void Names(const Map& table, std::string_view field, std::int32_t id, std::string_view what) const {
        if (!table.Contains(id))
            Fail(TableErrorKind::UnknownId, field, std::string(what) + " " + std::to_string(id) + " does not exist");
    }
    // The error is put on `field`, so the caller chooses which of the two lists is blamed. Call it
    // before reading one list with the other's index.
    void SameLength(std::string_view field, std::size_t size, std::string_view otherField, std::size_t otherSize) const {
        if (size != otherSize)
            Fail(TableErrorKind::ListMismatch, field,
                 "has " + std::to_string(size) + " entries but \"" + std::string(otherField) + "\" has " +
                     std::to_string(otherSize));
    }
    // The caller works out `empty`, which need not mean an empty container: the hit point checks
    // pass a comparison with "0".
    void NotEmpty(std::string_view field, bool empty, std::string_view why) const {
        if (empty) Fail(TableErrorKind::OutOfRange, field, std::string(why));
    }

private:
    std::string_view table_;
    std::optional<std::size_t> row_;
};

// A pet id written as text ("12"); nothing for anything else.
std::optional<std::int32_t> ParseId(const std::string& text) {
    std::int32_t id = 0;
    // from_chars refuses leading spaces and a plus sign, and reports a number beyond int32 as an
    // error. It does accept a numeric prefix, so "12a" reads as 12 and is turned down below
    // because `end` stops short of the text's end.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return id;
}

// Item("enemyIds", 2) gives "enemyIds[2]", so an error can point at one element of a list.
std::string Item(std::string_view field, std::size_t i) { return std::string(field) + "[" + std::to_string(i) + "]"; }

// The error carries no row, since an empty table has none to name.
template <typename Map>
void HasRows(const Map& map, std::string_view table) {
    if (map.Empty()) At(table).Fail(TableErrorKind::EmptyTable, "", "the game needs at least one row");
}

// Both ends of the range must exist, and keys outside it are allowed. An empty range passes, such
// as 1 to 0 for the pet upgrades when petMaxLevel is 1.
template <typename Map>
void HasKeys(const Map& map, std::string_view table, std::string_view keyField, std::int32_t from, std::int32_t to,
             std::string_view what) {
    for (std::int32_t k = from; k <= to; ++k)
        if (!map.Contains(k))
            At(table).Fail(TableErrorKind::MissingRow, keyField,
                           "no row for " + std::string(what) + " " + std::to_string(k) + " (rows " + std::to_string(from) +
                               " to " + std::to_string(to) + " are all reached)");
}

// Calls visit(fileRow, row) for tables indexed in file order.
template <typename Map, typename Visit>
void EachRow(const Map& map, Visit visit) {
    // The counter equals the file row only while the map yields its rows in the order they were
    // loaded; any other order would put wrong row numbers into the errors.
    std::size_t i = 0;
    for (const auto& entry : map) visit(i++, entry.second);
}

// Row 0 is reported throughout, as each of these tables contributes a single row. The ids in them
// are looked up in the mission, zombie and pet tables.
void CheckOneRowTables(const ConfigTables& t) {
    const GameConfig& g = t.gameConfig;
    const At game(GameConfig::kTableName, 0);
    game.Positive("playerAutoAttackSpeed1", g.playerAutoAttackSpeed1);
    game.Positive("playerAutoAttackSpeed2", g.playerAutoAttackSpeed2);
    game.Positive("playerAutoAttackSpeed3", g.playerAutoAttackSpeed3);
    game.Positive("playerAutoAttackSpeed4", g.playerAutoAttackSpeed4);
    game.Positive("addCoinDurtaion", g.addCoinDurtaion);
    game.Positive("speedupDuration", g.speedupDuration);
    game.Positive("maxRebornCount", g.maxRebornCount);
    game.Positive("petMaxLevel", g.petMaxLevel);
    game.Names(t.missionInfos, "BeforeRebornMission1", g.BeforeRebornMission1, "mission");
    game.Names(t.missionInfos, "BeforeRebornMission2", g.BeforeRebornMission2, "mission");

    At(GameConfigForEndless::kTableName, 0).Positive("endlessCreatBulletInterval", t.endlessConfig.endlessCreatBulletInterval);

    const At hormone(GameConfigForHormone::kTableName, 0);
    hormone.Positive("hormoneMissionInterval", t.hormoneConfig.hormoneMissionInterval);
    hormone.Names(t.enemyInfos, "hormoneEnemyID", t.hormoneConfig.hormoneEnemyID, "zombie");

    const GameConfigForKidnap& k = t.kidnapConfig;
    const At kidnap(GameConfigForKidnap::kTableName, 0);
    kidnap.Names(t.enemyInfos, "kidnapEnemyID", k.kidnapEnemyID, "zombie");
    kidnap.Positive("petUseTempTime", k.petUseTempTime);
    kidnap.Positive("petOnSaleTime", k.petOnSaleTime);
    kidnap.Names(t.petInfos, "firstUsePetID", k.firstUsePetID, "pet");
    kidnap.Names(t.petInfos, "secondUsePetID", k.secondUsePetID, "pet");
}

void CheckBattleTables(const ConfigTables& t) {
    HasRows(t.enemyInfos, EnemyInfo::kTableName);
    EachRow(t.enemyInfos, [&](std::size_t i, const EnemyInfo& row) {
        const At at(EnemyInfo::kTableName, i);
        at.Positive("speed", row.speed);
        // The value is text, so zero is tested as the string "0" and not as a number.
        at.NotEmpty("bloodWeight", row.bloodWeight == "0", "a zombie needs a share of the mission's hit points above 0");
    });

    // Comes before HasKeys because a last mission of 0 would shrink the range to -3 to 0, which
    // could pass without a single normal mission.
    if (t.LastMission() < 1) At(MissionInfo::kTableName).Fail(TableErrorKind::MissingRow, "mission", "no mission above 0");
    // With a last mission of 50, every key from -3 to 50 is needed, 0 included, so a missing 17
    // fails.
    HasKeys(t.missionInfos, MissionInfo::kTableName, "mission", -3, t.LastMission(), "mission");
    EachRow(t.missionInfos, [&](std::size_t i, const MissionInfo& row) {
        const At at(MissionInfo::kTableName, i);
        at.NotEmpty("blood", row.blood == "0", "a mission needs hit points above 0");
        at.NotEmpty("enemyIds", row.enemyIds.empty(), "a mission needs at least one zombie");
        // Must stay ahead of the loop, which reads enemyCounts[z] for each index of enemyIds.
        at.SameLength("enemyCounts", row.enemyCounts.size(), "enemyIds", row.enemyIds.size());
        std::int64_t zombies = 0;
        for (std::size_t z = 0; z < row.enemyIds.size(); ++z) {
            at.Names(t.enemyInfos, Item("enemyIds", z), row.enemyIds[z], "zombie");
            const std::int32_t count = row.enemyCounts[z];
            if (count < 1 || count > kMaxWaveZombies)
                at.Fail(TableErrorKind::OutOfRange, Item("enemyCounts", z),
                        "must be 1 to " + std::to_string(kMaxWaveZombies) + ", is " + std::to_string(count));
            zombies += count;
        }
        // Groups can each pass while the wave does not: counts of 60 and 50 are both within 100,
        // but their sum of 110 fails.
        if (zombies > kMaxWaveZombies)
            at.Fail(TableErrorKind::OutOfRange, "enemyCounts",
                    "the wave holds " + std::to_string(zombies) + " zombies, more than " + std::to_string(kMaxWaveZombies));
    });

    // The list position is given as the row, which is right as long as chartEnemyIds keeps one id
    // per file row, in order. An empty list passes.
    for (std::size_t i = 0; i < t.chartEnemyIds.size(); ++i)
        At(ChartEnemyInfo::kTableName, i).Names(t.enemyInfos, "id", t.chartEnemyIds[i], "zombie");

    HasRows(t.dropBoxInfos, DropBoxInfo::kTableName);
    EachRow(t.dropBoxInfos, [&](std::size_t i, const DropBoxInfo& row) {
        const At at(DropBoxInfo::kTableName, i);
        at.Positive("weight", row.weight);
        at.Positive("rewardCount", row.rewardCount);
    });
    // A range of 1 to 1 asks for that one key; further backgrounds may have any unlockMission.
    HasKeys(t.bgInfos, BGInfo::kTableName, "unlockMission", 1, 1, "the background of mission");
    HasKeys(t.bulletInfos, BulletInfo::kTableName, "id", 1, 2, "bean kind");
}

void CheckHeroAndPetTables(const ConfigTables& t) {
    HasRows(t.playerAttackInfos, PlayerAttackInfo::kTableName);
    // The number of rows serves as the highest level. Keys are unique, so when 1 to n are all
    // found among n rows there can be no others: levels 1, 2 and 4 give n = 3 and fail at level 3.
    const auto levels = static_cast<std::int32_t>(t.playerAttackInfos.Size());
    HasKeys(t.playerAttackInfos, PlayerAttackInfo::kTableName, "level", 1, levels, "hero level");
    HasKeys(t.playerInfos, PlayerInfo::kTableName, "id", 1, 1, "hero form");
    EachRow(t.playerInfos, [&](std::size_t i, const PlayerInfo& row) {
        At(PlayerInfo::kTableName, i).Names(t.playerAttackInfos, "unlockLevel", row.unlockLevel, "hero level");
    });

    // This one cap decides both how long each pet's growth list must be and how far the upgrade
    // rows must reach, so raising it calls for more data in both tables.
    const std::int32_t maxLevel = t.gameConfig.petMaxLevel;
    HasRows(t.petInfos, PetInfo::kTableName);
    EachRow(t.petInfos, [&](std::size_t i, const PetInfo& row) {
        const At at(PetInfo::kTableName, i);
        at.Positive("attackSpeed", row.attackSpeed);
        at.Positive("countOrDistance", row.countOrDistance);
        // The growth list is read at level / 10.
        const std::size_t needed = static_cast<std::size_t>(maxLevel / 10);
        // The division drops the remainder, so a petMaxLevel of 95 needs 9 entries and 100 needs
        // 10. Longer lists are accepted.
        if (row.superGrownAttack.size() < needed)
            at.Fail(TableErrorKind::ListMismatch, "superGrownAttack",
                    "has " + std::to_string(row.superGrownAttack.size()) + " entries, petMaxLevel " +
                        std::to_string(maxLevel) + " needs " + std::to_string(needed));
    });
    // Ends one below the cap because a row is keyed by the level the pet leaves: a petMaxLevel of
    // 100 needs rows 1 to 99.
    HasKeys(t.petUpgradeInfos, PetUpgradeInfo::kTableName, "level", 1, maxLevel - 1, "pet upgrade from level");
    HasKeys(t.petLockPosInfos, PetLockPosInfo::kTableName, "id", 1, 6, "pet slot");
    // There is no HasRows for this table, so having no groups passes, as does a group without
    // pets.
    EachRow(t.petGroupInfos, [&](std::size_t i, const PetGroupInfo& row) {
        for (std::size_t p = 0; p < row.petIds.size(); ++p)
            At(PetGroupInfo::kTableName, i).Names(t.petInfos, Item("petIds", p), row.petIds[p], "pet");
    });

    HasKeys(t.dailyInfos, DailyInfo::kTableName, "id", 1, 7, "login day");
    EachRow(t.dailyInfos, [&](std::size_t i, const DailyInfo& row) {
        const At at(DailyInfo::kTableName, i);
        at.Positive("rewardCount", row.rewardCount);
        // For a pet reward this field holds a pet id and not an amount, so being above 0 is not
        // enough.
        if (row.rewardType == "pet") at.Names(t.petInfos, "rewardCount", row.rewardCount, "pet");
    });
}

// Judges the skills and their prices by their own fields alone, which is why it takes no
// ConfigTables.
void CheckSkills(const JsonTableLoader& loader) {
    const auto skills = LoadSkillInfos(loader);
    HasRows(skills, SkillInfo::kTableName);
    EachRow(skills, [](std::size_t i, const SkillInfo& row) {
        const At at(SkillInfo::kTableName, i);
        at.AtLeast("maxLevel", row.maxLevel, 1);
        at.Positive("cooldown", row.cooldown);
        // The duration of an instant skill is not looked at, so it may be 0.
        if (!row.instant) at.Positive("duration", row.duration);
    });
    const auto costs = LoadSkillCostInfos(loader);
    HasRows(costs, SkillCostInfo::kTableName);
    EachRow(costs, [](std::size_t i, const SkillCostInfo& row) {
        At(SkillCostInfo::kTableName, i)
            .SameLength("upgradeMissions", row.upgradeMissions.size(), "upgradeCosts", row.upgradeCosts.size());
    });
}

// Covers the ad boxes, the wheel and the store. They share one rule: wherever a reward is a pet,
// its id must exist in the pet table.
void CheckShops(const ConfigTables& t, const JsonTableLoader& loader) {
    const auto boxes = LoadAdStoreInfos(loader);
    HasRows(boxes, AdStoreInfo::kTableName);
    EachRow(boxes, [&](std::size_t i, const AdStoreInfo& row) {
        const At at(AdStoreInfo::kTableName, i);
        at.NotEmpty("rewardTypes", row.rewardTypes.empty(), "a box needs at least one reward");
        at.SameLength("rewardCounts", row.rewardCounts.size(), "rewardTypes", row.rewardTypes.size());
        at.Positive("videoCount", row.videoCount);
        // The lists are parallel: when rewardTypes[1] is "pet", a 7 in rewardCounts[1] means pet
        // 7, not seven of something.
        for (std::size_t r = 0; r < row.rewardTypes.size(); ++r)
            if (row.rewardTypes[r] == "pet") at.Names(t.petInfos, Item("rewardCounts", r), row.rewardCounts[r], "pet");
    });

    const auto prizes = LoadWheelRewardInfos(loader);
    HasRows(prizes, WheelRewardInfo::kTableName);
    // Wide enough to add up int weights without overflowing.
    std::int64_t weights = 0;
    EachRow(prizes, [&](std::size_t i, const WheelRewardInfo& row) {
        const At at(WheelRewardInfo::kTableName, i);
        // Negative weights are refused before they are added, so the sum can be 0 only when each
        // weight is 0.
        at.AtLeast("weight", row.weight, 0);
        weights += row.weight;
        if (row.rewardType == "pet") {
            // The reward count is text in this table, so a pet id must be parsed before the
            // lookup. Fail never returns, which is what makes reading *pet valid afterwards.
            const std::optional<std::int32_t> pet = ParseId(row.rewardCount);
            if (!pet) at.Fail(TableErrorKind::BadValue, "rewardCount", "\"" + row.rewardCount + "\" is no pet id");
            at.Names(t.petInfos, "rewardCount", *pet, "pet");
        }
        // The pool is checked whatever the reward type is; an empty pool passes.
        for (std::size_t p = 0; p < row.petPool.size(); ++p) at.Names(t.petInfos, Item("petPool", p), row.petPool[p], "pet");
    });
    // Weights of 0, 5 and 0 pass, while 0, 0 and 0 leave nothing to draw. No row is named because
    // the fault lies in all of them together.
    if (weights <= 0) At(WheelRewardInfo::kTableName).Fail(TableErrorKind::OutOfRange, "weight", "every prize weighs 0");

    const auto store = LoadStoreInfos(loader);
    // The index is taken as the file row directly, and an empty store passes.
    for (std::size_t i = 0; i < store.size(); ++i) At(StoreInfo::kTableName, i).Names(t.petInfos, "petId", store[i].petId, "pet");
}

void CheckGuides(const JsonTableLoader& loader) {
    const auto rows = LoadGuideInfos(loader);
    if (rows.empty()) At(GuideInfo::kTableName).Fail(TableErrorKind::EmptyTable, "", "the tutorial needs its steps");
    // Each guide runs its steps 1, 2, 3 ...: a gap would leave it waiting for a step that never comes.
    std::map<std::int32_t, std::vector<std::pair<std::int32_t, std::size_t>>> steps;
    // Each step keeps its file row beside it, so a guide's rows may stand in any order or mixed
    // with another guide's, and errors still name the right row.
    for (std::size_t i = 0; i < rows.size(); ++i) steps[rows[i].id].emplace_back(rows[i].stepId, i);
    for (auto& [id, list] : steps) {
        // Pairs sort by step, then by row. Steps 1, 2, 4 fail at the third place, where 4 stands
        // instead of 3; steps 1, 1, 2 fail at the second, naming the later of the two rows.
        std::sort(list.begin(), list.end());
        for (std::size_t s = 0; s < list.size(); ++s)
            if (list[s].first != static_cast<std::int32_t>(s) + 1)
                At(GuideInfo::kTableName, list[s].second)
                    .Fail(TableErrorKind::MissingRow, "stepId",
                          "guide " + std::to_string(id) + " has step " + std::to_string(list[s].first) + " where step " +
                              std::to_string(s + 1) + " is expected");
    }
}

}  // namespace

// Loads nothing itself. The order of the calls decides which error is thrown when several rules
// are broken.
void CheckConfigTables(const ConfigTables& tables) {
    CheckBattleTables(tables);
    CheckHeroAndPetTables(tables);
    CheckOneRowTables(tables);
}

// Run it after CheckConfigTables: the rows loaded here look up pets in `tables`, which is read but
// not checked again.
void CheckOwnerTables(const ConfigTables& tables, const JsonTableLoader& loader) {
    CheckSkills(loader);
    CheckShops(tables, loader);
    const auto sounds = LoadSoundInfos(loader);
    HasRows(sounds, SoundInfo::kTableName);
    // The limit is written 0.f because AtLeast needs the value and the limit to have the same
    // type.
    EachRow(sounds, [](std::size_t i, const SoundInfo& row) { At(SoundInfo::kTableName, i).AtLeast("delayTime", row.delayTime, 0.f); });
    const auto quests = LoadQuestInfos(loader);
    HasRows(quests, QuestInfo::kTableName);
    EachRow(quests, [&](std::size_t i, const QuestInfo& row) {
        // Other reward types end here with their rewardValue unread; a pet's must parse as an id
        // and exist, as on the wheel.
        if (row.rewardType != "pet") return;
        const At at(QuestInfo::kTableName, i);
        const std::optional<std::int32_t> pet = ParseId(row.rewardValue);
        if (!pet) at.Fail(TableErrorKind::BadValue, "rewardValue", "\"" + row.rewardValue + "\" is no pet id");
        at.Names(tables.petInfos, "rewardValue", *pet, "pet");
    });
    // Neither remaining step needs `tables`. The language tables are loaded just for the errors
    // that loading can raise, and the result is dropped.
    CheckGuides(loader);
    (void)LanguageTable::Load(loader);
}

// No loader is passed on, so the owners' tables come through a default JsonTableLoader. A
// TableError is not caught here and reaches the caller.
void LoadAndCheckGameTables() {
    const ConfigTables& tables = ConfigTables::Get();
    CheckConfigTables(tables);
    CheckOwnerTables(tables);
}

}  // namespace bloomhold
