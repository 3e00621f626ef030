/*
 * Describes pet data as plain structs that fill themselves from one JSON row. Each Read passes its
 * members by reference to a RowReader, which overwrites a member when the key has a value and
 * leaves the in-class default when it has none. The defaults are therefore part of the table
 * format, and only the field a table is keyed by is mandatory. Checks here stop at JSON type,
 * number range and digit format; links between tables are not looked at.
 */
#pragma once
// Rows of the pets: the pets themselves, upgrade prices, groups and the six pet places.
// Field names are the tables' JSON keys, spelled exactly as the shipped tables spell them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/RowReader.h"
#include "foundation/tables/TableTypes.h"

namespace bloomhold {

// One pet (keyed by `id`): rarity, price, attack, its shots and its three pet skills.
struct PetInfo {
    static constexpr std::string_view kTableName = "PetInfo";

    // Stays 0 only until Read succeeds: a row without this key throws instead of loading as pet 0.
    std::int32_t id = 0;
    std::string name;
    std::int32_t star = 0;
    // Held as digit text, so its size is not bound by an integer type. The default is itself a
    // valid digit string, which lets a row without the key still yield a usable number.
    BigNumberText starCount = "0";
    std::string prefabName;
    std::string atlasName;
    std::string spriteName;
    std::string newUnlockPrefabName;
    std::string bulletShowPrefabName;
    std::int32_t damageType = 0;
    std::int32_t attackType = 0;
    std::vector<std::string> paths;
    float countOrDistance = 0.f;
    std::string bulletPrefabName;
    std::string hitEffectName;
    float speed = 0.f;
    float acceleration = 0.f;
    float baseAttack = 0.f;
    float attackSpeed = 0.f;
    float baseGrownAttack = 0.f;
    // Empty when the row omits the key, so check the size before indexing.
    std::vector<float> superGrownAttack;
    std::string skillAtlasName;
    // The three skills are flat, numbered field groups, not a list. A change to the shape of one
    // has to be repeated in the other two, both here and in Read.
    std::int32_t skillUnlockLevel1 = 0;
    std::string skillType1;
    float skillValue1 = 0.f;
    std::string skillNote1;
    // Separate from `skillUnlockSpriteName1` below: the unnumbered name has its own JSON key, and
    // neither falls back to the other.
    std::string skillUnlockSpriteName;
    std::string skillUnlockSpriteName1;
    std::string skillLockSpriteName1;
    std::int32_t skillUnlockLevel2 = 0;
    std::string skillType2;
    float skillValue2 = 0.f;
    std::string skillNote2;
    std::string skillUnlockSpriteName2;
    std::string skillLockSpriteName2;
    std::int32_t skillUnlockLevel3 = 0;
    std::string skillType3;
    float skillValue3 = 0.f;
    std::string skillNote3;
    std::string skillUnlockSpriteName3;
    std::string skillLockSpriteName3;
    // These three are stored as the table gives them; Read neither scales them nor limits them to
    // a percentage range.
    float PWRPercentValue = 0.f;
    float ATKPercentValue = 0.f;
    float SPDPercentValue = 0.f;
    std::string sourceDes;
    std::string detailDes;

    // An optional key misspelled here raises no error, since it looks the same as an absent one
    // and the default stays. If a call throws, the fields read before it remain set, so the row
    // should be discarded.
    void Read(const RowReader& r) {
        // Read first, so a row without its key is reported as such before any other bad field in
        // it.
        r.Int("id", id, Need::Required);
        r.Text("name", name);
        r.Int("star", star);
        // Takes a JSON string only: "1500" loads, the bare number 1500 is a WrongType and "007" a
        // BadValue.
        r.BigNumber("starCount", starCount);
        r.Text("prefabName", prefabName);
        r.Text("atlasName", atlasName);
        r.Text("spriteName", spriteName);
        r.Text("newUnlockPrefabName", newUnlockPrefabName);
        r.Text("bulletShowPrefabName", bulletShowPrefabName);
        r.Int("damageType", damageType);
        r.Int("attackType", attackType);
        r.TextList("paths", paths);
        r.Float("countOrDistance", countOrDistance);
        r.Text("bulletPrefabName", bulletPrefabName);
        r.Text("hitEffectName", hitEffectName);
        r.Float("speed", speed);
        r.Float("acceleration", acceleration);
        r.Float("baseAttack", baseAttack);
        r.Float("attackSpeed", attackSpeed);
        r.Float("baseGrownAttack", baseGrownAttack);
        r.FloatList("superGrownAttack", superGrownAttack);
        r.Text("skillAtlasName", skillAtlasName);
        r.Int("skillUnlockLevel1", skillUnlockLevel1);
        r.Text("skillType1", skillType1);
        r.Float("skillValue1", skillValue1);
        r.Text("skillNote1", skillNote1);
        r.Text("skillUnlockSpriteName", skillUnlockSpriteName);
        r.Text("skillUnlockSpriteName1", skillUnlockSpriteName1);
        r.Text("skillLockSpriteName1", skillLockSpriteName1);
        r.Int("skillUnlockLevel2", skillUnlockLevel2);
        r.Text("skillType2", skillType2);
        r.Float("skillValue2", skillValue2);
        r.Text("skillNote2", skillNote2);
        r.Text("skillUnlockSpriteName2", skillUnlockSpriteName2);
        r.Text("skillLockSpriteName2", skillLockSpriteName2);
        r.Int("skillUnlockLevel3", skillUnlockLevel3);
        r.Text("skillType3", skillType3);
        r.Float("skillValue3", skillValue3);
        r.Text("skillNote3", skillNote3);
        r.Text("skillUnlockSpriteName3", skillUnlockSpriteName3);
        r.Text("skillLockSpriteName3", skillLockSpriteName3);
        r.Float("PWRPercentValue", PWRPercentValue);
        r.Float("ATKPercentValue", ATKPercentValue);
        r.Float("SPDPercentValue", SPDPercentValue);
        r.Text("sourceDes", sourceDes);
        r.Text("detailDes", detailDes);
    }
};

// The diamond price of raising a pet from `level` (the key) to the next.
struct PetUpgradeInfo {
    static constexpr std::string_view kTableName = "PetUpgradeInfo";

    std::int32_t level = 0;
    // A row such as {"level": 3} loads with this default, meaning a price of zero and not an
    // error.
    BigNumberText cost = "0";

    void Read(const RowReader& r) {
        r.Int("level", level, Need::Required);
        r.BigNumber("cost", cost);
    }
};

// A group of pets with a shared bonus.
struct PetGroupInfo {
    static constexpr std::string_view kTableName = "PetGroupInfo";

    std::int32_t id = 0;
    // Read checks that these are 32-bit integers, not that pets with such ids exist.
    std::vector<std::int32_t> petIds;
    std::string type;
    float value = 0.f;

    void Read(const RowReader& r) {
        r.Int("id", id, Need::Required);
        r.IntList("petIds", petIds);
        r.Text("type", type);
        r.Float("value", value);
    }
};

// One of the six pet places (keyed by `id`, the slot 1..6): locked at start, and its star price.
struct PetLockPosInfo {
    static constexpr std::string_view kTableName = "PetLockPosInfo";

    std::int32_t id = 0;
    // A row that omits the key counts as not locked.
    bool bLock = false;
    // A plain 32-bit number, unlike the digit-text `cost` of PetUpgradeInfo; a value above
    // 2147483647 throws.
    std::int32_t unlockCost = 0;

    void Read(const RowReader& r) {
        r.Int("id", id, Need::Required);
        // Accepts JSON true or false; 0, 1 or "true" is a WrongType.
        r.Bool("bLock", bLock);
        r.Int("unlockCost", unlockCost);
    }
};

}  // namespace bloomhold
