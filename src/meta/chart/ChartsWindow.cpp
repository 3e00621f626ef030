/*
 * Runs the bestiary's tabs: a switch shows one part, reads the tables and stores again and
 * rewrites that tab's texts, so a tab is as current as its last refresh. On the list tabs, entries
 * come from the factories in refs_, are paired with table rows by position, filled through
 * ChartItem::Init and placed by LayOut. The built flags keep later visits from making them twice.
 * Show and Hide bracket the time during which the pause is held.
 */
#include "meta/chart/ChartsWindow.h"

#include <algorithm>
#include <string>

#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/AtlasUtil.h"
#include "foundation/session/GameSession.h"
#include "foundation/sound/SoundController.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/QuestData.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"
#include "meta/chart/ChartItem.h"
#include "meta/chart/StatTexts.h"

namespace bloomhold {

namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

// Stays silent when there is no sound controller.
void PlaySound(SoundType type) {
    if (auto sounds = SoundController::Instance()) sounds->PlaySound(type);
}

std::string Fraction(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

}  // namespace

// The plant button plays its sound in the listener because Start and Show also call
// RefreshPlayerTab, and those calls should make no click. The other two tabs are only entered by a
// press here, so their methods play it themselves.
void ChartsWindow::Start() {
    if (engine::Button* b = refs_.btnClose.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnCloseClick(); });
    if (engine::Button* b = refs_.btnPlayer.Get())
        CommonUtil::AddClickListener(*b, *this, [this] {
            PlaySound(SoundType::Btnpress);
            RefreshPlayerTab();
        });
    if (engine::Button* b = refs_.btnInfo.Get()) CommonUtil::AddClickListener(*b, *this, [this] { ShowInfoTab(); });
    if (engine::Button* b = refs_.btnZombie.Get()) CommonUtil::AddClickListener(*b, *this, [this] { ShowZombieTab(); });
    RefreshPlayerTab();
}

// Reopening returns to the plants whichever tab was open at closing. The flag stays false while
// the list has no content node or factory, and then only Start or a press refreshes the tab.
void ChartsWindow::Show() {
    UIBaseWindow::Show();
    pause_.Take();
    // Every opening shows the plants with fresh entries (the first one does so before its first frame).
    if (playerItemsBuilt_) RefreshPlayerTab();
}

// Gives back the pause Show took. The close button comes through here too, so a new way of closing
// should also call Hide.
void ChartsWindow::Hide() {
    UIBaseWindow::Hide();
    pause_.Release();
}

void ChartsWindow::OnCloseClick() {
    PlaySound(SoundType::BtnClose);
    Hide();
}

void ChartsWindow::ShowPart(const engine::Ref<engine::GameObject>& part) {
    // Compares the objects behind the Refs: given the zombie part, it switches that one on and the
    // plant and info parts off.
    for (const auto* p : {&refs_.playerPart, &refs_.infoPart, &refs_.zombiePart}) SetShown(*p, p->Get() == part.Get());
}

// Works on the text's parent so that the whole counter goes, not just its number. When shown is
// false the two numbers are ignored, which is why the info tab passes zeros.
void ChartsWindow::SetStarCounter(bool shown, int left, int total) {
    engine::Text* text = refs_.countStarTxt.Get();
    if (text == nullptr) return;
    if (engine::GameObject* parent = text->gameObject().Parent()) parent->SetActive(shown);
    if (shown) text->SetText(Fraction(left, total));
}

// Makes no sound and can be called at any time; counters are computed from the table, not from the
// entries, so they are right even if no entry could be made.
void ChartsWindow::RefreshPlayerTab() {
    ShowPart(refs_.playerPart);
    const ConfigTables& tables = ConfigTables::Get();
    const PlayerProgress& progress = PlayerProgress::Instance();
    engine::GameObject* content = refs_.playerContent.Get();
    // If the content or the factory is missing the flag stays false, and the next visit tries
    // again. Once set, the list keeps the number of entries the table had at that moment.
    if (!playerItemsBuilt_ && content != nullptr && refs_.makePlayerChart) {
        playerItemsBuilt_ = true;
        for (std::size_t i = 0; i < tables.playerInfos.Size(); ++i) playerItems_.emplace_back(&refs_.makePlayerChart(*content));
    }
    const std::int32_t current = progress.CurPlayerId.GetValue();
    // One copy of the claimed ids serves the whole loop.
    const auto claimed = progress.UnlockStarPlayerIds.GetValue();
    int unlocked = 0, starsLeft = 0, starsTotal = 0;
    std::size_t i = 0;
    for (const auto& [id, row] : tables.playerInfos) {
        // Forms up to and including the current one are open: with current 2 and ids 1, 2 and 3,
        // two are unlocked and the counter reads "2/3".
        const bool locked = current < id;
        if (!locked) ++unlocked;
        starsTotal += row.unlockStarCost;
        // Locked rows count here as well. With costs 10, 20 and 30 and only the first claimed, 50
        // stars are left of 60.
        if (std::find(claimed.begin(), claimed.end(), id) == claimed.end()) starsLeft += row.unlockStarCost;
        // The bound covers a list whose entries were not made; the counting above still runs for
        // such rows.
        if (i < playerItems_.size())
            if (ChartItem* item = playerItems_[i].Get())
                item->Init(AtlasUtil::GetSprite(row.atlasName, row.spriteName), !locked,
                           locked ? "Lv." + std::to_string(row.unlockLevel) + " Unlock" : row.name, std::nullopt, row);
        // Advances even when an entry is gone, so that the following rows keep their own entries.
        ++i;
    }
    SetStarCounter(true, starsLeft, starsTotal);
    SetLabel(refs_.countPlayerTxt, Fraction(unlocked, static_cast<int>(tables.playerInfos.Size())));
    LayOut(playerItems_, content);
}

// Follows the same steps as the plant tab, but walks a list of ids and looks up two rows for each.
// Being unlocked means the id is among the enemies met, with no order between kinds.
void ChartsWindow::ShowZombieTab() {
    PlaySound(SoundType::Btnpress);
    ShowPart(refs_.zombiePart);
    const ConfigTables& tables = ConfigTables::Get();
    const PlayerProgress& progress = PlayerProgress::Instance();
    engine::GameObject* content = refs_.zombieContent.Get();
    if (!zombieItemsBuilt_ && content != nullptr && refs_.makeZombieChart) {
        zombieItemsBuilt_ = true;
        for (std::size_t i = 0; i < tables.chartEnemyIds.size(); ++i) zombieItems_.emplace_back(&refs_.makeZombieChart(*content));
    }
    const auto met = progress.UnlockEnemyIds.GetValue();
    const auto claimed = progress.UnlockStarEmemyIds.GetValue();
    int unlocked = 0, starsLeft = 0, starsTotal = 0;
    for (std::size_t i = 0; i < tables.chartEnemyIds.size(); ++i) {
        const std::int32_t id = tables.chartEnemyIds[i];
        const bool isMet = std::find(met.begin(), met.end(), id) != met.end();
        if (isMet) ++unlocked;
        const ChartEnemyInfo* chart = tables.chartEnemyInfos.Find(id);
        // A kind without a chart row adds 0 to both star sums, though it still counts in the
        // list's total and, if met, as unlocked.
        const int cost = chart != nullptr ? chart->unlockStarCost : 0;
        starsTotal += cost;
        if (std::find(claimed.begin(), claimed.end(), id) == claimed.end()) starsLeft += cost;
        const EnemyInfo* row = tables.enemyInfos.Find(id);
        // Both rows are needed, one for picture and name, the other for the reward. Skipping does
        // not shift the rest, because ids and entries share the index i.
        if (row == nullptr || chart == nullptr) {
            Dbg::LogError("ChartsWindow: zombie " + std::to_string(id) + " has no EnemyInfo or ChartEnemyInfo row");
            continue;
        }
        if (i < zombieItems_.size())
            if (ChartItem* item = zombieItems_[i].Get())
                item->Init(AtlasUtil::GetSprite(row->atlasName, row->spriteName), isMet, isMet ? row->name : "???", *chart,
                           std::nullopt);
    }
    SetStarCounter(true, starsLeft, starsTotal);
    SetLabel(refs_.countZombieTxt, Fraction(unlocked, static_cast<int>(tables.chartEnemyIds.size())));
    LayOut(zombieItems_, content);
}

// Writes the values once per press; they do not move on while the tab stays open.
void ChartsWindow::ShowInfoTab() {
    PlaySound(SoundType::Btnpress);
    ShowPart(refs_.infoPart);
    SetStarCounter(false, 0, 0);
    const PlayerProgress& progress = PlayerProgress::Instance();
    const QuestData& quests = QuestData::Instance();
    const GameSession& session = GameSession::Instance();
    SetLabel(refs_.txtPlayTime, CommonUtil::ToHourMinuteSecond(progress.OnlineTime.GetValue()));
    SetLabel(refs_.txtLandingDays, std::to_string(progress.LoginDayCount.GetValue()));
    SetLabel(refs_.txtMaxLevel, std::to_string(quests.GetQuestMaxMission()));
    SetLabel(refs_.txtTimeTravelTimes, std::to_string(progress.ReloadMissionCount.GetValue()));
    SetLabel(refs_.txtPlayerMaxLevel, std::to_string(quests.GetQuestMaxPlayerLevel()));
    // The two red bean rows are the session's critical chance and critical damage multiplier,
    // written as percentages.
    SetLabel(refs_.txtChanceRedBeans, stat_texts::Percent(session.GetCriticalChance()));
    SetLabel(refs_.txtRedBeanAttack, stat_texts::Percent(session.GetCriticalDamageMultiplier()));
    SetLabel(refs_.txtUnlockPets, std::to_string(quests.GetOwnedPetCount()));
    SetLabel(refs_.txtTotalPetAttack, stat_texts::Number(quests.GetTotalPetDps()));
    SetLabel(refs_.txtGetCoins, BigNumberUtil::ToUnitString(quests.TotalGetCoinCount.GetValue()));
    SetLabel(refs_.txtGetSunLight, BigNumberUtil::ToUnitString(quests.TotalGetDiamondCount.GetValue()));
    SetLabel(refs_.txtGetStars, BigNumberUtil::ToUnitString(quests.TotalGetStarCount.GetValue()));
}

// Entries are placed by their order among those still alive, so one whose Ref gives null leaves no
// hole.
void ChartsWindow::LayOut(std::vector<engine::Ref<ChartItem>>& items, engine::GameObject* content) {
    if (content == nullptr) return;
    // A grid of three columns from the top down; the content is as tall as its rows.
    int index = 0;
    for (const engine::Ref<ChartItem>& ref : items) {
        ChartItem* item = ref.Get();
        if (item == nullptr) continue;
        if (engine::RectTransform* rect = item->gameObject().rectTransform()) {
            // Index 4 gives column 1 and row 1, which is position (0, -340); index 5 gives (300,
            // -340).
            const int column = index % kColumns;
            const int row = index / kColumns;
            // Anchor and pivot both sit at the top centre, so x counts from the content's middle
            // and rows go down with negative y.
            rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            rect->SetPivot({0.5f, 1.0f});
            // Subtracting 1 centres exactly three columns, at -300, 0 and 300. It is half of
            // kColumns - 1 and has to change along with kColumns.
            rect->SetAnchoredPosition({(static_cast<float>(column) - 1.0f) * kCellWidth, -static_cast<float>(row) * kCellHeight});
        }
        ++index;
    }
    // Rounds up so that a part-filled last row gets its full height: 7 entries make 3 rows and
    // 1020 units, none make 0.
    const int rows = (index + kColumns - 1) / kColumns;
    // The clamped scroll list takes its range from this height; without it the content would stay
    // at the 0 it was built with and lower rows could not be reached.
    if (engine::RectTransform* rect = content->rectTransform())
        rect->SetSizeDelta({rect->SizeDelta().x, static_cast<float>(rows) * kCellHeight});
}

}  // namespace bloomhold
