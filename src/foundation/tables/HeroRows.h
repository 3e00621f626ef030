#pragma once
// Rows of the hero: attack levels and forms.
// Field names are the tables' JSON keys, spelled exactly as the shipped tables spell them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/RowReader.h"
#include "foundation/tables/TableTypes.h"

namespace bloomhold {

// One hero attack level (keyed by `level`): the attack and the coin price of the next level.
struct PlayerAttackInfo {
    static constexpr std::string_view kTableName = "PlayerAttackInfo";

    std::int32_t level = 0;
    BigNumberText attack = "0";
    BigNumberText costCoin = "0";

    void Read(const RowReader& r) {
        r.Int("level", level, Need::Required);
        r.BigNumber("attack", attack);
        r.BigNumber("costCoin", costCoin);
    }
};

// One hero form (keyed by `id`, also by `unlockLevel`): its assets and bestiary star reward.
struct PlayerInfo {
    static constexpr std::string_view kTableName = "PlayerInfo";

    std::int32_t id = 0;
    std::string name;
    std::int32_t unlockLevel = 0;
    std::string prefabName;
    std::string atlasName;
    std::string spriteName;
    std::string newUnlockPrefabName;
    std::int32_t unlockStarCost = 0;

    void Read(const RowReader& r) {
        r.Int("id", id, Need::Required);
        r.Text("name", name);
        r.Int("unlockLevel", unlockLevel, Need::Required);
        r.Text("prefabName", prefabName);
        r.Text("atlasName", atlasName);
        r.Text("spriteName", spriteName);
        r.Text("newUnlockPrefabName", newUnlockPrefabName);
        r.Int("unlockStarCost", unlockStarCost);
    }
};

}  // namespace bloomhold
