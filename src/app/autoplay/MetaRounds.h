#pragma once
// What the automatic player claims and uses beyond the fight, the hero and the pets, read off
// the screens as a player sees them. The rules, in the order they are tried:
// - on the quest screen (nothing over it): a row's claim is AutoPlayer's general "claim"; with
//   none to press it looks at the other tab (main or daily) once per visit, then leaves the
//   screen to the general "close";
// - on the wheel screen: the spin while it takes presses (the first of the day free, later
//   ones by video), then the ad store's free box and each box's video while its watch is on;
// - on the boost window: each boost's video while it takes presses;
// - on the bestiary: the zombie tab once, then the first met entry whose stars wait, else the
//   first zombie not met yet (it only says so), once per visit; then the plants tab and the
//   first hero form not reached yet (which says so too);
// - on a caged pet's popup: its trial by video (the trial's end offers the pet on sale);
// - from the bare main screen (no popup, no other screen, no tutorial step): a skill button
//   that is ready; the quest tab when its red point is up; the wheel tab, the boost button and
//   the bestiary each again after a pause of real time counted from their last visit (the
//   bestiary only while a newly met zombie waits in it); the refill flag when it is offered;
//   the pet on sale and the settings now and then, each after its own pause counted from its
//   last showing (the sale popup also opens by itself when a trial pet's time is up, which
//   counts as a look too). The pauses are drawn from the player's seed, so the same seed gives
//   the same run.
// Once-a-visit presses count when AutoPlayer reports the tap (Pressed), not when offered, so a
// button looked at for a moment before its tap is offered again meanwhile. After a video
// button is pressed it waits for the video (the desktop native side shows it
// in a few real seconds) before it presses anything else, so a video is never asked for
// twice. At most `kVideosPerVisit` videos are asked for in one visit of a screen.

#include <cstdint>

#include "engine/random/Random.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace bloomhold {

class UIBaseWindow;

struct MetaRoundsSettings {
    double questPause = 20.0;    // real seconds after the quest screen closed
    double wheelPause = 90.0;    // least real seconds between visits of the wheel screen
    double boostPause = 150.0;   // ... of the boost window
    double chartPause = 240.0;   // ... of the bestiary
    double settingsPause = 900.0;  // ... of the settings
    double salePause = 600.0;    // ... of the pet on sale, however often it is offered
    double pauseSpread = 60.0;   // up to this much more, drawn per visit
    double videoWait = 4.0;      // real seconds a pressed video is waited for
};

// What a press stands for, beyond the button: a video asked for, or a once-a-visit look.
enum class MetaPress { Plain, Video, OtherTab, ZombieTab, Entry, PlantsTab, LockedForm };

// One button to press and what pressing it stands for.
struct MetaChoice {
    engine::GameObject* target = nullptr;
    MetaPress press = MetaPress::Plain;
};

class MetaRounds {
public:
    static constexpr int kVideosPerVisit = 4;

    MetaRounds(engine::Engine& engine, std::uint64_t seed, MetaRoundsSettings settings = {});

    // The button to tap now (its rectangle's centre), or no target.
    MetaChoice Next(double now);
    // A video pressed a moment ago is still being waited for: the player does nothing else.
    bool Busy(double now) const { return now + 1e-9 < waitUntil_; }
    // The player tapped `choice` at `now`.
    void Pressed(const MetaChoice& choice, double now);

private:
    MetaChoice FromMainScreen(double now);
    MetaChoice OnQuests();
    MetaChoice OnWheel();
    MetaChoice OnBoosts();
    MetaChoice OnBestiary();
    MetaChoice OnPlantForms(UIBaseWindow& window);
    MetaChoice OnPetCage();
    double Pause(double base);

    engine::Engine* engine_;
    MetaRoundsSettings settings_;
    engine::Random random_;
    double questAt_ = 0.0;
    double wheelAt_ = 0.0;
    double boostAt_ = 0.0;
    double chartAt_ = 0.0;
    double settingsAt_ = 0.0;
    double saleAt_ = 0.0;
    double waitUntil_ = 0.0;
    int videosThisVisit_ = 0;
    bool otherTabSeen_ = false;
    bool zombieTabSeen_ = false;
    bool entryOpened_ = false;
    bool plantsTabSeen_ = false;
    bool lockedFormTried_ = false;
};

}  // namespace bloomhold
