/*
 * Turns fight events and mission reloads into text lines and counters, and at the end of a run
 * into one JSON object. Attach connects the sources of the lines and of the clear and rebirth
 * counts; CountWindows connects the window counts separately. Lines gather in held_ until
 * FlushLines writes them, so the caller picks the moment. Summarize joins this run's counters with
 * values read from the shared stores.
 */
#include "app/program/MissionReport.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <sstream>

#include "UIFrameWork/manager/UIManager.h"
#include "battle/controller/GameController.h"
#include "engine/time/Time.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/fight/FightStateHub.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/QuestData.h"
#include "foundation/stores/ShopData.h"
#include "foundation/stores/SkillBook.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold {

namespace {

// A plain stream keeps six significant digits by default, so 12345.67 would come out as 12345.7;
// this keeps the decimals asked for.
std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// Currencies are digits only and need no escaping; anything else (stored text, an error's
// words) is shown as it is, quoted safely.
std::string JsonText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the control
        // character test below; as unsigned it is copied unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

std::string RunSummary::ToJson() const {
    std::ostringstream json;
    json << "{\"missions_cleared\":" << missionsCleared << ",\"highest_mission\":" << highestMission
         << ",\"current_mission\":" << currentMission << ",\"rebirths\":" << rebirths
         << ",\"total_rebirths\":" << totalRebirths << ",\"game_seconds\":" << Fixed(gameSeconds, 2)
         << ",\"wall_seconds\":" << Fixed(wallSeconds, 3) << ",\"coins\":" << JsonText(coins)
         << ",\"diamonds\":" << JsonText(diamonds) << ",\"stars\":" << JsonText(stars) << ",\"seed\":" << seed
         << ",\"hero_level\":" << heroLevel << ",\"pets_owned\":" << petsOwned << ",\"pets_placed\":" << petsPlaced
         << ",\"skills_learned\":" << skillsLearned << ",\"quests_claimed\":" << questsClaimed
         << ",\"daily_claims\":" << dailyClaims << ",\"wheel_spins\":" << wheelSpins << ",\"boxes_opened\":" << boxesOpened
         << ",\"windows_opened\":{";
    // Empty before the first entry, so an empty map gives {} and no comma trails.
    const char* comma = "";
    for (const auto& [name, count] : windowsOpened) {
        json << comma << JsonText(name) << ':' << count;
        comma = ",";
    }
    json << "},\"saved\":" << (saved ? "true" : "false");
    if (!saved) json << ",\"not_saved_because\":" << JsonText(notSavedBecause);
    json << '}';
    return json.str();
}

void MissionReport::Attach(GameController& controller) {
    // A second call would register the listener again and count each clear twice.
    if (attached_) return;
    attached_ = true;
    FightStateHub::Instance().AddListener(*this);
    reload_ = controller.OnReloadMission.Subscribe([this] { OnReload(); });
}

void MissionReport::CountWindows(UIManager& ui) {
    windowOpened_ = ui.OnWindowOpened.Subscribe([this](WindowName id) { ++windowsOpened_[WindowNameText(id)]; });
}

void MissionReport::FightBegin() {
    // Remembered for Clear, which names the mission that was begun even if CurMission has changed
    // by then.
    fightMission_ = PlayerProgress::Instance().CurMission.GetValue();
    // Only ever rises: beginning mission 12 and later mission 1 leaves 12.
    highestBegun_ = highestBegun_ ? std::max(*highestBegun_, fightMission_) : fightMission_;
    Line("begun", fightMission_);
}

void MissionReport::FightAgain() { Line("resumed", PlayerProgress::Instance().CurMission.GetValue()); }

void MissionReport::FightFailed() { Line("failed", PlayerProgress::Instance().CurMission.GetValue()); }

void MissionReport::Clear() {
    ++cleared_;
    Line("cleared", fightMission_);
}

void MissionReport::OnReload() {
    ++rebirths_;
    // Names the mission stored for the rebirth, not CurMission, which is a separate value.
    Line("rebirth", PlayerProgress::Instance().LastRebornMission.GetValue());
}

void MissionReport::Line(const std::string& event, std::int32_t mission) const {
    PlayerProgress& progress = PlayerProgress::Instance();
    char time[32];
    // The fixed width keeps the columns aligned: 12.5 seconds prints as 12.50 padded to nine
    // characters.
    std::snprintf(time, sizeof time, "[%9.2fs] ", engine::Time::GameTime());
    char head[48];
    std::snprintf(head, sizeof head, "%-8s mission %-6d", event.c_str(), static_cast<int>(mission));
    std::ostringstream line;
    line << time << head << " coins " << BigNumberUtil::ToUnitString(progress.CurCoin.GetValue()) << "  diamonds "
         << BigNumberUtil::ToUnitString(progress.CurDiamond.GetValue()) << "  stars "
         << BigNumberUtil::ToUnitString(progress.CurStar.GetValue()) << '\n';
    held_ += line.str();
}

void MissionReport::FlushLines() {
    // Called after each frame, so a frame without events costs no flush of the output.
    if (held_.empty()) return;
    *out_ << held_ << std::flush;
    held_.clear();
}

// Leaves the game and wall seconds, the seed and the saved state at their defaults; RunGame fills
// them in before printing.
RunSummary MissionReport::Summarize() const {
    PlayerProgress& progress = PlayerProgress::Instance();
    RunSummary summary;
    summary.missionsCleared = cleared_;
    summary.rebirths = rebirths_;
    summary.currentMission = progress.CurMission.GetValue();
    // The clear of the best mission took the player on to the next one (but past the last).
    const std::int32_t best = QuestData::Instance().GetQuestMaxMission();
    // With a last mission of 50, a best of 7 gives 8 and a best of 50 stays 50; 0 means no best is
    // recorded.
    const std::int32_t reached = best > 0 ? std::min(best + 1, ConfigTables::Get().LastMission()) : 0;
    summary.highestMission = std::max(reached, summary.currentMission);
    // A mission begun in this run counts too, so a rebirth that lowers CurMission does not lower
    // the highest.
    if (highestBegun_) summary.highestMission = std::max(summary.highestMission, *highestBegun_);
    summary.totalRebirths = progress.ReloadMissionCount.GetValue();
    summary.coins = progress.CurCoin.GetValue();
    summary.diamonds = progress.CurDiamond.GetValue();
    summary.stars = progress.CurStar.GetValue();

    summary.heroLevel = progress.CurLevel.GetValue();
    const PetCollection& pets = PetCollection::Instance();
    summary.petsOwned = static_cast<std::int32_t>(pets.UnlockPets.Count());
    // Goes through the unlocked pets, so an ActivePets entry for a pet that is not unlocked is
    // left out.
    for (std::int32_t pet : pets.UnlockPets.GetValue())
        if (pets.ActivePets.ContainsKey(pet)) ++summary.petsPlaced;
    summary.skillsLearned = static_cast<std::int32_t>(SkillBook::Instance().SkillLevel.Count());
    QuestData& quests = QuestData::Instance();
    for (const auto& [id, quest] : quests.quests)
        if (quests.IsQuestClaimed(id)) ++summary.questsClaimed;
    // From here to the boxes the values come from the stores, not from counters of this run.
    summary.dailyClaims = progress.DailyCount.GetValue();
    summary.wheelSpins = ShopData::Instance().totalRotateCount.GetValue();
    summary.boxesOpened = quests.TodayOpenAdBoxCount.GetValue();
    summary.windowsOpened = windowsOpened_;
    return summary;
}

}  // namespace bloomhold
