/*
 * Keeps a watch count, a last-watch date and a last-reward date for each box in the preference
 * store, under keys built from the box id. The methods can be const because they change that store
 * and not the object; only the box table is loaded into a member, at construction.
 */
#include "foundation/stores/AdStoreData.h"

#include "engine/prefs/Prefs.h"
#include "engine/time/WallClock.h"
#include "foundation/log/Dbg.h"
#include "foundation/tables/OwnerTables.h"

namespace bloomhold {
namespace {

engine::PreferenceStore& Store() { return engine::Prefs::Current(); }

// Missing and unreadable dates both read as the earliest date, but only the unreadable one is
// logged.
engine::DateTime ReadDate(const std::string& key) {
    const std::string text = Store().GetString(key);
    if (text.empty()) return engine::DateTime::MinValue();
    if (auto date = engine::DateTime::ParseText(text)) return *date;
    Dbg::LogError("preference \"" + key + "\" holds unreadable date \"" + text + "\"; reading the earliest date");
    return engine::DateTime::MinValue();
}

}  // namespace

AdStoreData::AdStoreData() { adStoreInfos = LoadAdStoreInfos(); }

std::int32_t AdStoreData::GetAdStoreWatchCount(std::int32_t boxId) const { return Store().GetInt(WatchCountKey(boxId), 0); }

void AdStoreData::AddAdStoreWatch(std::int32_t boxId) const {
    Store().SetInt(WatchCountKey(boxId), GetAdStoreWatchCount(boxId) + 1);
    Store().SetString(WatchTimeKey(boxId), engine::WallClock::NowLocal().ToText());
}

engine::DateTime AdStoreData::GetLastAdStoreWatchTime(std::int32_t boxId) const { return ReadDate(WatchTimeKey(boxId)); }

// Starts a new round: the count returns to 0 and the reward date becomes now, while the last-watch
// date stays.
void AdStoreData::ResetAdStoreBox(std::int32_t boxId) const {
    Store().SetInt(WatchCountKey(boxId), 0);
    Store().SetString(RewardTimeKey(boxId), engine::WallClock::NowLocal().ToText());
}

engine::DateTime AdStoreData::GetLastAdStoreRewardTime(std::int32_t boxId) const { return ReadDate(RewardTimeKey(boxId)); }

}  // namespace bloomhold
