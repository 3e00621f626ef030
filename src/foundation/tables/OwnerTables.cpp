/*
 * Loads tables through the caller's loader and hands the rows back by value, either as a map keyed
 * for their owner or as a plain vector. Where a map is keyed by a field, the string beside the
 * lambda must name the field that lambda returns, because a duplicate-key error reports it.
 */
#include "foundation/tables/OwnerTables.h"

#include "foundation/tables/TableIndex.h"

namespace bloomhold {

OrderedMap<std::int32_t, SkillInfo> LoadSkillInfos(const JsonTableLoader& loader) {
    return IndexRows(loader.Load<SkillInfo>(), "id", [](const SkillInfo& r) { return r.id; });
}

OrderedMap<std::int32_t, SkillCostInfo> LoadSkillCostInfos(const JsonTableLoader& loader) {
    // SkillCostInfo reads `id` as optional, so rows lacking it hold 0; keying by position still
    // keeps them apart.
    return IndexByPosition(loader.Load<SkillCostInfo>());
}

OrderedMap<std::int32_t, AdStoreInfo> LoadAdStoreInfos(const JsonTableLoader& loader) {
    return IndexRows(loader.Load<AdStoreInfo>(), "id", [](const AdStoreInfo& r) { return r.id; });
}

OrderedMap<std::string, SoundInfo> LoadSoundInfos(const JsonTableLoader& loader) {
    return IndexRows(loader.Load<SoundInfo>(), "enumName", [](const SoundInfo& r) { return r.enumName; });
}

OrderedMap<std::int32_t, QuestInfo> LoadQuestInfos(const JsonTableLoader& loader) {
    return IndexRows(loader.Load<QuestInfo>(), "id", [](const QuestInfo& r) { return r.id; });
}

std::vector<GuideInfo> LoadGuideInfos(const JsonTableLoader& loader) { return loader.Load<GuideInfo>(); }

OrderedMap<std::int32_t, WheelRewardInfo> LoadWheelRewardInfos(const JsonTableLoader& loader) {
    return IndexRows(loader.Load<WheelRewardInfo>(), "id", [](const WheelRewardInfo& r) { return r.id; });
}

std::vector<StoreInfo> LoadStoreInfos(const JsonTableLoader& loader) { return loader.Load<StoreInfo>(); }

}  // namespace bloomhold
