#pragma once
// The player's persistent progress: mission, hero level and form, the three currencies,
// counters, timers, dated daily flags and one-time flags. Every entry is a typed preference
// value named after its key, read and written through GetValue/SetValue, so a read always
// returns what is stored. Created on first touch: the entries are made (storing nothing),
// the configuration tables are loaded, and a store without "InstallVersion" gets the
// install-version constant (1).
//
// The currency operations apply the multipliers of GameSession, raise the events below and
// tell the quest manager (StoreHooks::questGains) what was gained. Spending does not check the balance;
// a balance never drops below "0".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"
#include "foundation/prefs/ListPref.h"
#include "foundation/prefs/ScalarPrefs.h"

namespace bloomhold {

class PlayerProgress final : public Singleton<PlayerProgress> {
public:
    PlayerProgress();

    using IntList = ListPref<std::int32_t>;

    // Entries in declaration order (keys spelt as the stored data spells them).
    IntList RatedPos{"RatedPos"};
    BoolPref IsRated{"IsRated", false};
    BoolPref IsFollowedFB{"IsFollowedFB", false};
    IntPref RebornCd{"RebornCd", 14400};
    IntPref InstallVersion{"InstallVersion", 0};
    FloatPref VibrationTime{"VibrationTime", 0.01f};
    FloatPref VibrationInterval{"VibrationInterval", 0.3f};
    IntPref CurLevel{"CurLevel", 10};
    IntPref CurPlayerId{"CurPlayerId", 1};
    IntPref MaxUnlockPlayerId{"MaxUnlockPlayerId", 1};
    IntList NewUnlockPlayerIds{"NewUnlockPlayerIds"};
    IntPref CurMission{"CurMission", 1};
    IntPref MustNonOrganic{"MustNonOrganic", 0};
    StringPref CurCoin{"CurCoin", "0"};
    StringPref CurDiamond{"CurDiamond", "0"};
    StringPref CurStar{"CurStar", "0"};
    IntPref GameStateValue{"GameStateValue", 0};
    FloatPref OnlineTime{"OnlineTime", 0.f};
    IntPref ReloadMissionCount{"ReloadMissionCount", 0};
    FloatPref SpendSecond{"SpendSecond", 0.f};
    IntPref LoginDayCount{"LoginDayCount", 0};
    DateTimePref RebornTime{"RebornTime"};
    DateTimePref LastPauseTime{"LastPauseTime"};
    IntPref OfflineSeconds{"OfflineSeconds", 0};
    DateTimePref LastClaimOfflineTime{"LastClaimOfflineTime"};
    IntPref LastRebornMission{"LastRebornMission", 0};
    IntPref LastFailMission{"LastFailMission", 0};
    IntPref CanSpawnDiamondEnemyCount{"CanSpawnDiamondEnemyCount", 5};
    IntPref SpawnHormoneEnemyMission{"SpawnHormoneEnemyMission", 0};
    DateTimePref LastWatchVideoAddCoinTime{"LastWatchVideoAddCoinTime"};
    DateTimePref LastWatchVideoSpeedUpTime{"LastWatchVideoSpeedUpTime"};
    IntPref DailyCount{"DailyCount", 0};
    StringPref EndlessLastEndTime{"EndlessLastEndTime", "0"};
    StringPref HormoneMissionLastTime{"HormoneMissionLastTime", "0"};
    IntPref PetOnSaleID{"PetOnSaleID", -1};
    DateTimePref LastPetOnSaleTime{"LastPetOnSaleTime"};
    BoolPref SeeFirstKidnapEnemy{"SeeFirstKidnapEnemy", false};
    IntList UnlockEnemyIds{"UnlockEnemyIds"};
    IntList NewUnlockEnemyIds{"NewUnlockEnemyIds"};
    IntList UnlockStarPlayerIds{"UnlockStarPlayerIds"};
    IntList UnlockStarEmemyIds{"UnlockStarEmemyIds"};
    StringPref LangugeCurrent{"LangugeCurrent", "en"};

    // Every entry above, in declaration order (the debug panel's list of stored values).
    std::vector<PrefValue*> AllValues();

    // In declaration order; each a list of argument-less callbacks called in the order added.
    engine::Event<> OnCoinChanged;
    engine::Event<> OnMissionChanged;
    engine::Event<> OnDiamondChanged;
    engine::Event<> OnStarChanged;
    engine::Event<> OnCoinGained;
    engine::Event<> OnDiamondGained;
    engine::Event<> OnStarGained;

    // The current fight state ("GameStateValue"); the fight-state hub writes it before each
    // broadcast. Static, so the hub reaches the key without creating the whole store (and
    // loading every table) on its own.
    static std::int32_t GetGameStateValue();
    static void SetGameStateValue(std::int32_t value);

    // Dated flags and counters, the day taken at each call ("<day>ClaimedDaily" ...).
    bool IsDailyClaimedToday() const;
    void SetDailyClaimedToday(std::int32_t value) const;
    std::int32_t GetTodayRebornCount() const;
    void SetTodayRebornCount(std::int32_t value) const;
    bool HasRotatedWheelToday() const;
    void SetRotatedWheelToday(std::int32_t value) const;

    // `attack` and `costCoin` of the PlayerAttackInfo row of "CurLevel" (the cost without
    // the coin-cost multiplier); the gain of the next level (a missing row is a MissingKeyError).
    std::string GetCurrentAttack() const;
    std::string GetUpgradeCost() const;
    std::string GetNextAttackGain() const;

    // Coins and diamonds gained are multiplied by the session's reward multipliers, coins
    // spent by the coin-cost multiplier; stars and spent diamonds are taken as given.
    // Events: AddCoin raises OnCoinChanged then OnCoinGained, AddDiamond likewise, AddStar
    // OnStarGained then OnStarChanged; each Spend raises its Changed event.
    void AddCoin(std::string_view amount);
    void SpendCoin(std::string_view amount);
    void AddDiamond(std::string_view amount);
    void SpendDiamond(std::string_view amount);
    void AddStar(std::string_view amount);
    void SpendStar(std::string_view amount);

    // "CurMission" + 1, then GameSession.missionAdvanced, then OnMissionChanged.
    void AdvanceMission();

    // Rebirth: "LastRebornMission" = "CurMission", mission 1, coins "0", hero level 1 and
    // form 1, then the gun redraws the hero. Diamonds and stars stay; no event is raised.
    void ResetForRebirth();
};

}  // namespace bloomhold
