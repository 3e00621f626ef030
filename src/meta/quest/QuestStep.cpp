/*
 * Binds a quest's trigger type to the stored counter it measures, the target it must reach and the
 * manager event that announces a change. The constructor picks one row of kKinds by the type's
 * number, and every later call works through that row instead of switching on the type. Register
 * subscribes to the row's event; when that is raised, CheckProgress hands over to the owning
 * quest, which can ask IsReached. Progress is read from QuestData afresh on each call, so a step
 * holds no count of its own.
 */
#include "meta/quest/QuestStep.h"

#include <array>

#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/log/Dbg.h"
#include "foundation/prefs/PrefText.h"
#include "foundation/stores/QuestData.h"
#include "foundation/tables/ConfigTables.h"
#include "meta/quest/Quest.h"
#include "meta/quest/QuestManager.h"

namespace bloomhold {

// What one trigger type reads and listens to.
struct QuestStepKind {
    std::string_view className;
    // A pointer to member: it names the event without needing a manager, and Register joins it to
    // a real one.
    engine::Event<> QuestManager::*event = nullptr;
    // The current value for a daily quest and for a main quest (`param` is the row's triggerValue2).
    std::string (*daily)(const std::string& param) = nullptr;
    std::string (*main)(const std::string& param) = nullptr;
    // Affects ProgressText alone; IsReached still compares the plain digits.
    bool unitForm = false;
    // A quest kind the step is not meant for: its reads log `wrongKindError`.
    std::int32_t wrongKind = 0;
    // The message is a warning in the log and no more: Current still reads and returns the value.
    std::string_view wrongKindError;
    // Today's enemy whose name the description ends with, if any.
    std::int32_t (*describedEnemy)() = nullptr;
    // When set, Target ignores the row's target text and derives the number from today's daily
    // list.
    bool targetIsOtherDailies = false;
    // When set, "0" stands for no record yet, not for the best possible one.
    bool lowerIsBetter = false;
};

namespace {

QuestData& Data() { return QuestData::Instance(); }
std::string Text(std::int32_t value) { return std::to_string(value); }

std::string TodayKillBoss(const std::string&) { return Text(Data().GetQuestTodayKillBossCount()); }
std::string QuestKillBoss(const std::string&) { return Text(Data().QuestKillBossCount.GetValue()); }
std::string TodayKillEnemy(const std::string&) { return Text(Data().GetQuestTodayKillEnemyCount()); }
std::string QuestKillEnemy(const std::string&) { return Text(Data().QuestKillEnemyCount.GetValue()); }
std::string TodayReborn(const std::string&) { return Text(Data().GetQuestTodayRebornCount()); }
std::string QuestReborn(const std::string&) { return Text(Data().QuestRebornCount.GetValue()); }
std::string TodayCoin(const std::string&) { return Data().GetQuestTodayCoinCount(); }
std::string QuestCoin(const std::string&) { return Data().QuestGetCoinCount.GetValue(); }
std::string TodayDiamond(const std::string&) { return Data().GetQuestTodayDiamondCount(); }
std::string QuestDiamond(const std::string&) { return Data().QuestGetDiamondCount.GetValue(); }
std::string TodayPetUpgrade(const std::string&) { return Text(Data().GetQuestTodayPetUpgradeCount()); }
std::string KillMaxBoss(const std::string&) { return Text(Data().TodayKillMaxBossCount.GetValue()); }
std::string KillRandomEnemy(const std::string&) { return Text(Data().TodayKillRandomEnemyIdCount.GetValue()); }
std::string OpenAdBox(const std::string&) { return Text(Data().TodayOpenAdBoxCount.GetValue()); }
std::string RotateWheel(const std::string&) { return Text(Data().TodayRotateWheelCount.GetValue()); }
std::string DailiesDone(const std::string&) { return Text(static_cast<std::int32_t>(Data().TodayCompleteDailyIds.Count())); }
std::string MaxMission(const std::string&) { return Text(Data().GetQuestMaxMission()); }
std::string MaxPlayerLevel(const std::string&) { return Text(Data().GetQuestMaxPlayerLevel()); }
std::string OwnedPets(const std::string&) { return Text(Data().GetOwnedPetCount()); }
std::string MaxPetLevel(const std::string&) { return Text(Data().GetMaxPetLevelCount()); }
// The one reader that uses its parameter. Text that does not parse as a number is logged and
// counted as level 0, so the quest still gets a progress value.
std::string PetsAtLevel(const std::string& param) {
    const auto level = preftext::ParseInt32(param);
    if (!level) {
        Dbg::LogErrorFormat("PetLevelStep: triggerValue2 \"{0}\" is no level; counting every pet", param);
        return Text(Data().CountPetsAtLevel(0));
    }
    return Text(Data().CountPetsAtLevel(*level));
}
std::string TotalPetDps(const std::string&) { return Text(static_cast<std::int32_t>(Data().GetTotalPetDps())); }
std::string BestPassTime(const std::string&) { return Text(static_cast<std::int32_t>(Data().GetBestPassTime())); }

std::int32_t TodayMaxBoss() { return Data().GetTodayMaxBossId(); }
std::int32_t TodayRandomEnemy() { return Data().PickTodayRandomEnemy(); }

using M = QuestManager;

// In QuestTriggerType order.
QuestStepKind Kind(std::string_view className, engine::Event<> M::*event, std::string (*daily)(const std::string&),
                   std::string (*main)(const std::string&)) {
    // The fields not set here keep their defaults, which describe an ordinary row: plain digits,
    // no wrong quest kind, no enemy name, higher is better.
    QuestStepKind kind;
    kind.className = className;
    kind.event = event;
    kind.daily = daily;
    kind.main = main;
    return kind;
}

// Like WrongFor and Naming, this takes the row by value and returns the changed copy, so the calls
// can be nested inside the table below.
QuestStepKind UnitForm(QuestStepKind kind) {
    kind.unitForm = true;
    return kind;
}

QuestStepKind WrongFor(QuestStepKind kind, std::int32_t questType, std::string_view error) {
    kind.wrongKind = questType;
    kind.wrongKindError = error;
    return kind;
}

QuestStepKind Naming(QuestStepKind kind, std::int32_t (*enemy)()) {
    kind.describedEnemy = enemy;
    return kind;
}

// For kinds that read the same value for daily and main quests. Both readers are filled because
// Current calls one of them without a null check.
QuestStepKind Each(std::string_view className, engine::Event<> M::*event, std::string (*read)(const std::string&)) {
    return Kind(className, event, read, read);
}

// In QuestTriggerType order.
const std::array<QuestStepKind, 18> kKinds = [] {
    QuestStepKind allDailies = Each("CompleteAllDailyStep", &M::OnDailyComplete, DailiesDone);
    allDailies.targetIsOtherDailies = true;
    QuestStepKind passInTime = Each("PassGameInTimeStep", &M::OnPassMission, BestPassTime);
    passInTime.lowerIsBetter = true;
    // A row's position is its key: the constructor indexes with the enum's number, so a new
    // trigger type needs its row at the same place here and in kTriggerNames (QuestTypes.cpp). A
    // swapped pair would compile and make quests read each other's counters. If the array size
    // grew without a new row, the last one would have null readers.
    return std::array<QuestStepKind, 18>{
        Kind("KillBossStep", &M::OnKillBoss, TodayKillBoss, QuestKillBoss),
        Kind("KillEnemyStep", &M::OnKillEnemy, TodayKillEnemy, QuestKillEnemy),
        Kind("RebornStep", &M::OnReborn, TodayReborn, QuestReborn),
        UnitForm(Kind("GetCoinStep", &M::OnGetCoin, TodayCoin, QuestCoin)),
        UnitForm(Kind("GetDiamondStep", &M::OnGetDiamond, TodayDiamond, QuestDiamond)),
        WrongFor(Each("PetUpgradeStep", &M::OnPetUpgrade, TodayPetUpgrade), kMainQuestType,
                 "PetUpgradeStep not support questType !=1"),
        Naming(Each("TodayKillMaxBossStep", &M::OnKillMaxBoss, KillMaxBoss), TodayMaxBoss),
        Naming(Each("TodayKillRandomEnemyStep", &M::OnKillRandomEnemy, KillRandomEnemy), TodayRandomEnemy),
        Each("TodayOpenAdBoxStep", &M::OnOpenAdBox, OpenAdBox),
        Each("TodayRotateWheelStep", &M::OnRotateWheel, RotateWheel),
        allDailies,
        WrongFor(Each("MaxMissionStep", &M::OnPassMission, MaxMission), kDailyQuestType,
                 "MaxMissionStep is meant for main quests, not questType 1"),
        Each("MaxPlayerLevelStep", &M::OnPlayerUpgrade, MaxPlayerLevel),
        Each("GetPetStep", &M::OnGetPet, OwnedPets),
        Each("MaxPetLevelStep", &M::OnPetUpgrade, MaxPetLevel),
        Each("PetLevelStep", &M::OnPetUpgrade, PetsAtLevel),
        UnitForm(Each("TotalPetAttackStep", &M::OnPetUpgrade, TotalPetDps)),
        passInTime,
    };
}();

}  // namespace

// A type beyond the table makes at() throw std::out_of_range. The step keeps a plain reference to
// its quest, so the quest must outlive it. Nothing is subscribed yet; that waits for Register.
QuestStep::QuestStep(Quest& quest, QuestTriggerType type, std::int32_t questType, std::string target,
                     std::string param, std::string des)
    : kind_(kKinds.at(static_cast<std::size_t>(type))),
      type_(type),
      questType_(questType),
      des_(std::move(des)),
      target_(std::move(target)),
      param_(std::move(param)),
      quest_(quest) {}

std::string_view QuestStep::ClassName() const { return kind_.className; }

std::string QuestStep::Current() const {
    if (kind_.wrongKind != 0 && questType_ == kind_.wrongKind) Dbg::LogError(kind_.wrongKindError);
    // Any quest type other than daily takes the main reader.
    return questType_ == kDailyQuestType ? kind_.daily(param_) : kind_.main(param_);
}

// For the all-dailies quest the goal leaves out the quest itself, which could otherwise never be
// met before its own completion. With 5 dailies today the target is "4"; with one or none it is
// "0", never "-1".
std::string QuestStep::Target() const {
    if (kind_.targetIsOtherDailies) {
        const auto dailies = static_cast<std::int32_t>(Data().todayDailyIds.size());
        return Text(dailies > 0 ? dailies - 1 : 0);
    }
    return target_;
}

std::string QuestStep::ProgressText() const {
    if (kind_.unitForm) return BigNumberUtil::ToUnitString(Current()) + " / " + BigNumberUtil::ToUnitString(Target());
    return Current() + " / " + Target();
}

std::string QuestStep::Description() const {
    // The name is joined straight on, so any space between the two must already end the row's
    // text. If today's enemy has no table row, the error is logged and the text is shown without a
    // name.
    if (kind_.describedEnemy == nullptr) return des_;
    if (type_ == QuestTriggerType::TodayKillMaxBoss) Dbg::Log("TodayKillMaxBossStep:Des");
    const std::int32_t enemyId = kind_.describedEnemy();
    const EnemyInfo* enemy = ConfigTables::Get().enemyInfos.Find(enemyId);
    if (enemy == nullptr) {
        Dbg::LogErrorFormat("{0}: no EnemyInfo row for today's enemy {1}", kind_.className, enemyId);
        return des_;
    }
    return des_ + enemy->name;
}

// Compares as numbers because text order would put "9" above "10"; meeting the target exactly
// counts. For a best time with target "60", "55" and "60" are reached and "61" is not. "0" has to
// be ruled out first, since it would pass any target before a record exists.
bool QuestStep::IsReached() const {
    const std::string current = Current();
    if (kind_.lowerIsBetter) return current != "0" && BigNumberUtil::LessOrEqual(current, Target());
    return BigNumberUtil::GreaterOrEqual(current, Target());
}

// Does not check progress itself: a target already met goes unnoticed until the event is raised or
// CheckProgress is called. While registered, a call with another manager changes nothing.
void QuestStep::Register(QuestManager& manager) {
    if (IsRegistered()) return;
    // The callback holds this step's address, which is why the step cannot be copied and cancels
    // the subscription in its destructor.
    subscription_ = (manager.*kind_.event).Subscribe([this] { CheckProgress(); });
}

// The destructor calls this as well, even for a step that was never registered.
void QuestStep::Unregister() { subscription_.Cancel(); }

void QuestStep::CheckProgress() { quest_.CheckProgress(); }

}  // namespace bloomhold
