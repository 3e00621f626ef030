/*
 * Brings stored progress back within what the loaded tables allow, and returns how many entries
 * had to be changed. CheckStoredProgress works out the limits and passes each key to a Checker,
 * which leaves absent keys and valid values alone and sends the rest through Hold.
 */
#include "foundation/stores/StoredProgressCheck.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/tables/RowReader.h"

namespace bloomhold {
namespace {

constexpr std::string_view kContext = "StoredProgress";

class Checker {
public:
    explicit Checker(engine::PreferenceStore& store) : store_(store) {}

    void IntRange(const char* key, std::int32_t least, std::int32_t most) {
        if (!store_.HasKey(key)) return;
        const std::int32_t value = store_.GetInt(key, least);
        // std::clamp needs least <= most, so callers must pass limits in order even when a table
        // is empty.
        const std::int32_t held = std::clamp(value, least, most);
        if (held != value) Hold(key, std::to_string(value), std::to_string(held), [&] { store_.SetInt(key, held); });
    }

    template <typename Map>
    void IntRow(const char* key, const Map& rows, std::int32_t fallback) {
        if (!store_.HasKey(key)) return;
        const std::int32_t value = store_.GetInt(key, fallback);
        // The fallback is written without being looked up in the rows itself.
        if (!rows.Contains(value)) Hold(key, std::to_string(value), std::to_string(fallback), [&] { store_.SetInt(key, fallback); });
    }

    void Digits(const char* key) {
        if (!store_.HasKey(key)) return;
        const std::string value = store_.GetString(key, "0");
        if (IsCanonicalDigits(value)) return;
        std::string held;
        // Keeps the leading run of digits and strips its leading zeros: "00120abc" becomes "120".
        // A negative number, or text with no leading digits, ends as "0".
        if (!value.starts_with('-')) {
            // With nothing but digits the search returns npos, which min turns into the full
            // length.
            const std::size_t end = std::min(value.find_first_not_of("0123456789"), value.size());
            held = value.substr(0, end);
            const std::size_t lead = held.find_first_not_of('0');
            held = lead == std::string::npos ? std::string() : held.substr(lead);
        }
        if (held.empty()) held = "0";
        Hold(key, "\"" + value + "\"", "\"" + held + "\"", [&] { store_.SetString(key, held); });
    }

    int Held() const { return held_; }

private:
    template <typename Write>
    void Hold(const char* key, const std::string& was, const std::string& now, Write write) {
        // The warning is the only record of the old value, since the write replaces it.
        engine::Log::Warning("stored \"" + std::string(key) + "\" is " + was + ", out of range; held to " + now,
                             kContext);
        write();
        ++held_;
    }

    engine::PreferenceStore& store_;
    int held_ = 0;
};

}  // namespace

int CheckStoredProgress(const ConfigTables& tables) {
    Checker check(engine::Prefs::Current());
    // Starts at 1 and can only go down, while last is at least 1, so the range stays ordered:
    // missions -2 to 50 give -2 and 50, and an empty loop leaves first at 1.
    std::int32_t first = 1;
    for (const auto& [mission, row] : tables.missionInfos) first = std::min(first, mission);
    const std::int32_t last = std::max(1, tables.LastMission());
    check.IntRange("CurMission", first, last);
    check.IntRange("LastRebornMission", 0, last);
    for (const char* currency : {"CurCoin", "CurDiamond", "CurStar"}) check.Digits(currency);
    check.IntRange("CurLevel", 1, std::max<std::int32_t>(1, static_cast<std::int32_t>(tables.playerAttackInfos.Size())));
    check.IntRow("CurPlayerId", tables.playerInfos, 1);
    check.IntRow("MaxUnlockPlayerId", tables.playerInfos, 1);
    // With the type's maximum as the upper limit, only negative counts are changed.
    check.IntRange("QuestDataQuestRebornCount", 0, std::numeric_limits<std::int32_t>::max());
    check.IntRange("LoginDayCount", 0, kMaxLoginDayCount);
    return check.Held();
}

}  // namespace bloomhold
