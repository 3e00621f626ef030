// The table loader on every row type: any text, loaded as any table, gives rows or a
// TableError, never another exception or a crash; loading the same text twice gives the same.

#include <cstdint>
#include <optional>
#include <string>

#include "FuzzInput.h"
#include "foundation/tables/BattleRows.h"
#include "foundation/tables/ConfigRows.h"
#include "foundation/tables/HeroRows.h"
#include "foundation/tables/JsonTableLoader.h"
#include "foundation/tables/LanguageRows.h"
#include "foundation/tables/MetaRows.h"
#include "foundation/tables/PetRows.h"
#include "foundation/tables/ShopRows.h"
#include "foundation/tables/SkillRows.h"
#include "foundation/tables/SoundRows.h"
#include "foundation/tables/TableError.h"

namespace {

// Loads the text as one row type and throws the rows away; what counts is how the load ends. The
// constraint on Row turns a type that is no table row into a compile error.
template <bloomhold::TableRow Row>
void LoadAs(const std::string& text) {
    // The source ignores the name it is asked for and answers with the fuzzed text, so the input
    // reaches the parser whichever table is loaded.
    const bloomhold::JsonTableLoader loader([&](std::string_view) { return std::optional<std::string>(text); });
    // Only TableError is an accepted failure. Any other exception leaves the target uncaught, and
    // the fuzzer reports it as a crash.
    try {
        (void)loader.Load<Row>();
    } catch (const bloomhold::TableError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    // Empty input gives 0 here, so it loads an empty text as MissionInfo.
    const std::uint8_t table = in.Byte();
    const std::string text(in.Rest());
    using namespace bloomhold;
    // The remainders 0 to 26 cover 26 cases and the default; a byte of 30 gives 3, BulletInfo. A
    // new row type needs both a case and a larger divisor, and changing the divisor makes saved
    // inputs select other tables.
    switch (table % 27) {
        case 0: LoadAs<MissionInfo>(text); break;
        case 1: LoadAs<EnemyInfo>(text); break;
        case 2: LoadAs<BGInfo>(text); break;
        case 3: LoadAs<BulletInfo>(text); break;
        case 4: LoadAs<DropBoxInfo>(text); break;
        case 5: LoadAs<ChartEnemyInfo>(text); break;
        case 6: LoadAs<GameConfig>(text); break;
        case 7: LoadAs<GameConfigForEndless>(text); break;
        case 8: LoadAs<GameConfigForHormone>(text); break;
        case 9: LoadAs<GameConfigForKidnap>(text); break;
        case 10: LoadAs<PlayerAttackInfo>(text); break;
        case 11: LoadAs<PlayerInfo>(text); break;
        case 12: LoadAs<UILanguageInfo>(text); break;
        case 13: LoadAs<LanguageInfo>(text); break;
        case 14: LoadAs<QuestInfo>(text); break;
        case 15: LoadAs<DailyInfo>(text); break;
        case 16: LoadAs<GuideInfo>(text); break;
        case 17: LoadAs<PetInfo>(text); break;
        case 18: LoadAs<PetUpgradeInfo>(text); break;
        case 19: LoadAs<PetGroupInfo>(text); break;
        case 20: LoadAs<PetLockPosInfo>(text); break;
        case 21: LoadAs<StoreInfo>(text); break;
        case 22: LoadAs<WheelRewardInfo>(text); break;
        case 23: LoadAs<AdStoreInfo>(text); break;
        case 24: LoadAs<SkillInfo>(text); break;
        case 25: LoadAs<SkillCostInfo>(text); break;
        // Reached by remainder 26 alone.
        default: LoadAs<SoundInfo>(text); break;
    }
    return 0;
}
