/*
 * Stores the player's progress and carries out the operations that change several things at once:
 * currency gains and spending, the next mission and rebirth. A currency change runs one path: the
 * amount is scaled where a session multiplier applies, the balance is stored, the events are
 * raised, and for gains the quests are told last. Listeners therefore read the new balance. Daily
 * flags bypass the typed entries and go straight to the preference store under a key that holds
 * the day.
 */
#include "foundation/stores/PlayerProgress.h"

#include "engine/prefs/Prefs.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/DayKeys.h"
#include "foundation/stores/StoreHooks.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold {
namespace {

constexpr std::string_view kClaimedDaily = "ClaimedDaily";
constexpr std::string_view kTodayRebornCount = "TodayRebornCount";
constexpr std::string_view kTodayRotatedWheel = "TodayRotatedWheel";

engine::PreferenceStore& Store() { return engine::Prefs::Current(); }

// A second object on the same key as the GameStateValue member. It is made on the first call,
// which lets the static accessors work without an instance of the store.
const IntPref& GameStateEntry() {
    static const IntPref entry{"GameStateValue", 0};
    return entry;
}

}  // namespace

PlayerProgress::PlayerProgress() {
    // The first touch of the store also loads every configuration table.
    (void)ConfigTables::Get();
    // Has to ask for the key itself, because reading the value would give the default 0 for a
    // missing entry. Once written, the key exists and later starts keep the first value.
    if (!Store().HasKey(InstallVersion.Key())) InstallVersion.SetValue(ConfigTables::installVersion);
}

// Written out by hand: an entry added to the class appears in this list only if it is added here
// too. The pointers lead to members of this object, so they must not outlive it.
std::vector<PrefValue*> PlayerProgress::AllValues() {
    return {&RatedPos,
            &IsRated,
            &IsFollowedFB,
            &RebornCd,
            &InstallVersion,
            &VibrationTime,
            &VibrationInterval,
            &CurLevel,
            &CurPlayerId,
            &MaxUnlockPlayerId,
            &NewUnlockPlayerIds,
            &CurMission,
            &MustNonOrganic,
            &CurCoin,
            &CurDiamond,
            &CurStar,
            &GameStateValue,
            &OnlineTime,
            &ReloadMissionCount,
            &SpendSecond,
            &LoginDayCount,
            &RebornTime,
            &LastPauseTime,
            &OfflineSeconds,
            &LastClaimOfflineTime,
            &LastRebornMission,
            &LastFailMission,
            &CanSpawnDiamondEnemyCount,
            &SpawnHormoneEnemyMission,
            &LastWatchVideoAddCoinTime,
            &LastWatchVideoSpeedUpTime,
            &DailyCount,
            &EndlessLastEndTime,
            &HormoneMissionLastTime,
            &PetOnSaleID,
            &LastPetOnSaleTime,
            &SeeFirstKidnapEnemy,
            &UnlockEnemyIds,
            &NewUnlockEnemyIds,
            &UnlockStarPlayerIds,
            &UnlockStarEmemyIds,
            &LangugeCurrent};
}

std::int32_t PlayerProgress::GetGameStateValue() { return GameStateEntry().GetValue(); }
void PlayerProgress::SetGameStateValue(std::int32_t value) { GameStateEntry().SetValue(value); }

// Only exactly 1 counts as claimed; 0 or another number reads as not claimed. The flag needs no
// reset, as a new day looks up a key not yet written.
bool PlayerProgress::IsDailyClaimedToday() const { return Store().GetInt(TodayKey(kClaimedDaily), 0) == 1; }
void PlayerProgress::SetDailyClaimedToday(std::int32_t value) const { Store().SetInt(TodayKey(kClaimedDaily), value); }
std::int32_t PlayerProgress::GetTodayRebornCount() const { return Store().GetInt(TodayKey(kTodayRebornCount), 0); }
// Replaces today's count, it does not add to it. The day is taken again here, so a count read
// before midnight and written after it lands on the new day.
void PlayerProgress::SetTodayRebornCount(std::int32_t value) const {
    Store().SetInt(TodayKey(kTodayRebornCount), value);
}
bool PlayerProgress::HasRotatedWheelToday() const { return Store().GetInt(TodayKey(kTodayRotatedWheel), 0) == 1; }
void PlayerProgress::SetRotatedWheelToday(std::int32_t value) const {
    Store().SetInt(TodayKey(kTodayRotatedWheel), value);
}

std::string PlayerProgress::GetCurrentAttack() const {
    return ConfigTables::Get().playerAttackInfos.At(CurLevel.GetValue()).attack;
}

std::string PlayerProgress::GetUpgradeCost() const {
    return ConfigTables::Get().playerAttackInfos.At(CurLevel.GetValue()).costCoin;
}

// Needs the rows of this level and the next, so it cannot be asked at the table's last level.
// Attacks of "100" now and "130" next give "30".
std::string PlayerProgress::GetNextAttackGain() const {
    const auto& rows = ConfigTables::Get().playerAttackInfos;
    const std::int32_t level = CurLevel.GetValue();
    return BigNumberUtil::Subtract(rows.At(level + 1).attack, rows.At(level).attack);
}

void PlayerProgress::AddCoin(std::string_view amount) {
    // Scaled once and used twice, so balance and quests agree: "100" with a multiplier of 2 adds
    // 200 coins and reports "200".
    const std::string applied = BigNumberUtil::Multiply(amount, GameSession::Instance().GetCoinRewardMultiplier());
    CurCoin.SetValue(BigNumberUtil::Add(CurCoin.GetValue(), applied));
    OnCoinChanged.Raise();
    OnCoinGained.Raise();
    if (IQuestGains* quests = StoreHooks::Instance().questGains.Get()) quests->GetCoin(applied);
}

void PlayerProgress::SpendCoin(std::string_view amount) {
    // GetUpgradeCost returns the price before this multiplier, so a caller that tests whether the
    // player can pay must scale it the same way.
    const std::string applied = BigNumberUtil::Multiply(amount, GameSession::Instance().GetCoinCostMultiplier());
    CurCoin.SetValue(BigNumberUtil::Subtract(CurCoin.GetValue(), applied));
    OnCoinChanged.Raise();
}

void PlayerProgress::AddDiamond(std::string_view amount) {
    const std::string applied =
        BigNumberUtil::Multiply(amount, GameSession::Instance().GetDiamondRewardMultiplier());
    CurDiamond.SetValue(BigNumberUtil::Add(CurDiamond.GetValue(), applied));
    OnDiamondChanged.Raise();
    OnDiamondGained.Raise();
    if (IQuestGains* quests = StoreHooks::Instance().questGains.Get()) quests->GetDiamond(applied);
}

// The amount is taken unscaled, although gained diamonds are multiplied: a price shown is the
// price paid.
void PlayerProgress::SpendDiamond(std::string_view amount) {
    CurDiamond.SetValue(BigNumberUtil::Subtract(CurDiamond.GetValue(), amount));
    OnDiamondChanged.Raise();
}

void PlayerProgress::AddStar(std::string_view amount) {
    CurStar.SetValue(BigNumberUtil::Add(CurStar.GetValue(), amount));
    // Stars announce the gain before the change, the reverse of coins and diamonds.
    OnStarGained.Raise();
    OnStarChanged.Raise();
    // Stars have no multiplier, so the quests hear the amount as it was passed in.
    if (IQuestGains* quests = StoreHooks::Instance().questGains.Get()) quests->GetStar(std::string(amount));
}

void PlayerProgress::SpendStar(std::string_view amount) {
    CurStar.SetValue(BigNumberUtil::Subtract(CurStar.GetValue(), amount));
    OnStarChanged.Raise();
}

void PlayerProgress::AdvanceMission() {
    CurMission.SetValue(CurMission.GetValue() + 1);
    // Set before the event, so that listeners find the flag already up.
    GameSession::Instance().missionAdvanced = true;
    OnMissionChanged.Raise();
}

void PlayerProgress::ResetForRebirth() {
    // Must run first, as the next line overwrites the mission: a rebirth at mission 37 keeps 37
    // here and starts again at 1.
    LastRebornMission.SetValue(CurMission.GetValue());
    CurMission.SetValue(1);
    // Written directly rather than through SpendCoin, which would scale the amount and raise
    // OnCoinChanged.
    CurCoin.SetValue("0");
    CurLevel.SetValue(1);
    CurPlayerId.SetValue(1);
    // Comes after the form is stored, because the redraw works from the stored form.
    if (IHeroFigure* hero = StoreHooks::Instance().heroFigure.Get()) hero->ChangePlayerDisplay();
}

}  // namespace bloomhold
