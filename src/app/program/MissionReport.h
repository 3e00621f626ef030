#pragma once
// Watches the game as an observer and tells what happens to its missions: one line per
// mission event, held until FlushLines (which the program calls after each frame, once the
// frame's writes are committed to the store, so a printed line is never ahead of the saved
// game),
//   [   12.35s] mission 3 begun      coins 1.20K  diamonds 10  stars 0
// (game time; currencies in the game's unit format), and the run's summary at the end.
// Events: "begun" (a fight begins, a restart included), "resumed" (a lost boss fight goes on
// after the video retry), "failed" (the boss time ran out), "cleared" (the mission was
// cleared), "rebirth" (a rebirth brought the player back to mission 1).
// It registers with the fight-state hub and the game controller's mission reload event and
// only reads the stored progress; it never changes the game.

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "foundation/fight/IFightStateListener.h"

namespace bloomhold {

class GameController;
class UIManager;

// What a run did and where the player stands at its end.
struct RunSummary {
    std::int32_t missionsCleared = 0;  // clears during this run
    std::int32_t rebirths = 0;         // rebirths during this run
    std::int32_t highestMission = 0;   // highest mission ever reached (the one after the best cleared, as stored) or begun in this run
    std::int32_t currentMission = 0;
    std::int32_t totalRebirths = 0;  // rebirths from a real mission, as stored
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    std::string coins = "0";  // whole numbers, all digits
    std::string diamonds = "0";
    std::string stars = "0";
    std::uint64_t seed = 0;
    // The player's standing beyond the missions, as stored at the end of the run.
    std::int32_t heroLevel = 0;      // the hero's upgrade level
    std::int32_t petsOwned = 0;
    std::int32_t petsPlaced = 0;     // owned pets standing on a place
    std::int32_t skillsLearned = 0;  // learned skills (a rebirth forgets them)
    std::int32_t questsClaimed = 0;  // main quests ever claimed plus the run day's daily quests claimed
    std::int32_t dailyClaims = 0;    // daily rewards claimed in the current seven-day cycle
    std::int32_t wheelSpins = 0;     // wheel spins ever
    std::int32_t boxesOpened = 0;    // ad-store boxes opened on the run day
    // How often each window opened during this run, by window name.
    std::map<std::string, std::int32_t> windowsOpened;
    bool saved = true;             // the saved game holds the run's end (the quit's save worked)
    std::string notSavedBecause;  // why not, when it does not

    // One line of JSON (no newline): the counts, then the times, the currencies, the seed,
    // the standing, the windows opened and whether the run was saved ("saved":false with
    // "not_saved_because" when it was not).
    std::string ToJson() const;
};

class MissionReport final : public IFightStateListener {
public:
    // Lines go to `out`. Call Attach once the scene is built, before its first frame.
    explicit MissionReport(std::ostream& out) : out_(&out) {}
    // Leaves the hub by itself when destroyed (the listener's token).
    ~MissionReport() override = default;
    MissionReport(const MissionReport&) = delete;
    MissionReport& operator=(const MissionReport&) = delete;

    void Attach(GameController& controller);
    // Counts the windows `ui` opens from now on (for the summary's windows_opened).
    void CountWindows(UIManager& ui);

    // Writes the lines held since the last call, and flushes the stream.
    void FlushLines();

    std::int32_t MissionsCleared() const { return cleared_; }
    std::int32_t Rebirths() const { return rebirths_; }
    // The summary as things stand (times and seed filled in by the caller).
    RunSummary Summarize() const;

    void FightBegin() override;
    void FightFailed() override;
    void FightAgain() override;
    void Clear() override;

private:
    void OnReload();
    void Line(const std::string& event, std::int32_t mission) const;

    std::ostream* out_;
    mutable std::string held_;  // lines not yet written
    engine::ScopedSubscription reload_;
    bool attached_ = false;
    std::int32_t fightMission_ = 0;  // the mission of the fight that began last
    std::optional<std::int32_t> highestBegun_;
    std::int32_t cleared_ = 0;
    std::int32_t rebirths_ = 0;
    engine::ScopedSubscription windowOpened_;
    std::map<std::string, std::int32_t> windowsOpened_;
};

}  // namespace bloomhold
