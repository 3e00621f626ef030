#pragma once
// The configuration tables of the battle, the hero, the pets and the rewards, loaded once
// into lookup dictionaries, plus the game's constant links. Loading is all-or-nothing: a
// bad table makes Load throw a TableError naming the asset, row and field, and nothing
// is installed. Get() loads the shipped tables on first use; after a failed load every
// Get() throws that same error again (a table is never retried), so the game stops
// instead of running on half-loaded data. Main thread only; rows never change after load.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/tables/BattleRows.h"
#include "foundation/tables/ConfigRows.h"
#include "foundation/tables/HeroRows.h"
#include "foundation/tables/JsonTableLoader.h"
#include "foundation/tables/OrderedMap.h"
#include "foundation/tables/PetRows.h"
#include "foundation/tables/MetaRows.h"

namespace bloomhold {

class ConfigTables {
public:
    // Loads every table through `loader`, in this order: the four one-row tables, then
    // BulletInfo, EnemyInfo, MissionInfo, PlayerAttackInfo, PetInfo, PetUpgradeInfo,
    // PetGroupInfo, PetLockPosInfo, PlayerInfo, DropBoxInfo, DailyInfo, ChartEnemyInfo and
    // last BGInfo. Throws TableError on the first bad table.
    static ConfigTables Load(const JsonTableLoader& loader = JsonTableLoader());

    // The process-wide tables; loads the shipped ones on first use (see above).
    static const ConfigTables& Get();
    // Replaces the process-wide tables (tests); null forgets them, and any load failure,
    // so the next Get() loads again. Returns the previous tables.
    static std::shared_ptr<const ConfigTables> Install(std::shared_ptr<const ConfigTables> tables);

    // The last mission of the game: the highest `mission` key of MissionInfo. The table
    // also holds the tutorial rows -3..0, so this is not its row count. 0 when the table
    // has no mission above 0.
    std::int32_t LastMission() const { return lastMission_; }

    // `rewardCoin` of the row max(((curMission - 1) / 10) * 10, 10), integer division:
    // missions up to 20 read row 10, 21..30 row 20.
    BigNumberText GetMissionCoinReward(std::int32_t curMission) const;
    // The same for the stored "CurMission".
    BigNumberText GetMissionCoinReward() const;
    // `rewardDiamond` of the row of `mission`; of the stored "LastRebornMission" without argument.
    BigNumberText GetLastRebornDiamondReward(std::int32_t lastRebornMission) const;
    BigNumberText GetLastRebornDiamondReward() const;

    GameConfig gameConfig;
    GameConfigForEndless endlessConfig;
    GameConfigForHormone hormoneConfig;
    GameConfigForKidnap kidnapConfig;

    OrderedMap<std::int32_t, BulletInfo> bulletInfos{"BulletInfo by id"};
    OrderedMap<std::int32_t, EnemyInfo> enemyInfos{"EnemyInfo by id"};
    OrderedMap<std::int32_t, MissionInfo> missionInfos{"MissionInfo by mission"};
    OrderedMap<std::int32_t, PlayerAttackInfo> playerAttackInfos{"PlayerAttackInfo by level"};
    OrderedMap<std::int32_t, PetInfo> petInfos{"PetInfo by id"};
    OrderedMap<std::int32_t, PetUpgradeInfo> petUpgradeInfos{"PetUpgradeInfo by level"};
    OrderedMap<std::int32_t, PetGroupInfo> petGroupInfos{"PetGroupInfo by id"};
    OrderedMap<std::int32_t, PetLockPosInfo> petLockPosInfos{"PetLockPosInfo by id"};
    OrderedMap<std::int32_t, PlayerInfo> playerInfos{"PlayerInfo by id"};
    OrderedMap<std::int32_t, std::int32_t> playerIdByUnlockLevel{"PlayerInfo id by unlockLevel"};
    OrderedMap<std::int32_t, DropBoxInfo> dropBoxInfos{"DropBoxInfo by id"};
    OrderedMap<std::int32_t, DailyInfo> dailyInfos{"DailyInfo by id"};
    std::vector<std::int32_t> chartEnemyIds;  // in file order
    OrderedMap<std::int32_t, ChartEnemyInfo> chartEnemyInfos{"ChartEnemyInfo by id"};
    // Keyed by unlockMission and enumerated from the highest unlockMission down.
    OrderedMap<std::int32_t, BGInfo> bgInfos{"BGInfo by unlockMission"};

    static constexpr std::int32_t installVersion = 1;
    // Neutral placeholders: the game opens these, and only these, links.
    static constexpr std::string_view privacyPolicyUrl = "https://example.invalid/bloomhold/privacy";
    static constexpr std::string_view termsOfServiceUrl = "https://example.invalid/bloomhold/terms";
    static constexpr std::string_view storePageUrl = "market://details?id=invalid.example.bloomhold";
    static constexpr std::string_view socialPageUrl = "https://example.invalid/bloomhold/social";
    static constexpr std::string_view appStorePageUrl = "https://example.invalid/bloomhold/app";

private:
    std::int32_t lastMission_ = 0;
};

}  // namespace bloomhold
