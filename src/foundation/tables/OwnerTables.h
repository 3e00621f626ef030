#pragma once
// The tables that other stores own, loaded and indexed the way each owner keys them.
// Duplicate keys are TableErrors naming the asset, row and key field.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/tables/JsonTableLoader.h"
#include "foundation/tables/MetaRows.h"
#include "foundation/tables/OrderedMap.h"
#include "foundation/tables/ShopRows.h"
#include "foundation/tables/SkillRows.h"
#include "foundation/tables/SoundRows.h"

namespace bloomhold {

// The skill book: skills by id, learn and upgrade prices by row position (0, 1, 2 ...).
OrderedMap<std::int32_t, SkillInfo> LoadSkillInfos(const JsonTableLoader& loader = JsonTableLoader());
OrderedMap<std::int32_t, SkillCostInfo> LoadSkillCostInfos(const JsonTableLoader& loader = JsonTableLoader());

// The ad store's three boxes by id.
OrderedMap<std::int32_t, AdStoreInfo> LoadAdStoreInfos(const JsonTableLoader& loader = JsonTableLoader());

// The sound table by enumName (the sound controller skips names that are no SoundType).
OrderedMap<std::string, SoundInfo> LoadSoundInfos(const JsonTableLoader& loader = JsonTableLoader());

// Every quest by id, in file order.
OrderedMap<std::int32_t, QuestInfo> LoadQuestInfos(const JsonTableLoader& loader = JsonTableLoader());

// The tutorial script in file order (the guide store sorts and indexes it itself).
std::vector<GuideInfo> LoadGuideInfos(const JsonTableLoader& loader = JsonTableLoader());

// The wheel's prizes by id, and the star store's rows in file order.
OrderedMap<std::int32_t, WheelRewardInfo> LoadWheelRewardInfos(const JsonTableLoader& loader = JsonTableLoader());
std::vector<StoreInfo> LoadStoreInfos(const JsonTableLoader& loader = JsonTableLoader());

}  // namespace bloomhold
