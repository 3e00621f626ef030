#pragma once
// The automatic player: plays the running game through its real input, as a person would.
// Before every frame it looks at the scene as the last frame left it and reports at most one
// finger action to the engine's input feed:
//   - a button it knows how to go on with (claim or close a popup, restart a lost boss fight,
//     take the rebirth the failed screen offers after a few lost tries of one boss and accept
//     it) is tapped at its screen point once it has stood on the screen for a moment, and
//     only when a tap there would really land on it;
//   - before those, the hero's purchases (HeroShopper): the hero tab when its red point is
//     up, the attack upgrade and the next skill's learn on the hero screen; then the pets'
//     (PetKeeper): the pet tab, a drag of the best unplaced pet onto a free place, upgrades;
//   - then the claims and uses of the other screens (MetaRounds): quests, the wheel and the ad
//     store, boosts, the bestiary, ready skill buttons;
//   - otherwise, while the tutorial shows something, it taps where the tutorial points (the
//     target of its highlight, else its speech panel), again after a moment's look;
//   - otherwise it taps the field: at the lowest untouched bean, else at a coin, else at a
//     random point of the field (every tap on the field drops a new bean there);
// a tap is a press in one frame and a release in the next. It never presses a button it does
// not know (videos other than MetaRounds', other purchases), never taps a point where a button
// would take the tap, and never calls into the game: it only reads the scene and the fight
// states it observes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/FieldView.h"
#include "app/autoplay/GuideView.h"
#include "app/autoplay/HeroShopper.h"
#include "app/autoplay/MetaRounds.h"
#include "app/autoplay/PetKeeper.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/random/Random.h"
#include "foundation/fight/IFightStateListener.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace bloomhold {

class GameController;

struct AutoPlayerSettings {
    double tapInterval = 0.15;      // real seconds from one tap to the next
    double buttonLookTime = 0.6;    // real seconds a button stands on the screen before the tap
    int restartsBeforeRebirth = 2;  // lost tries of one boss before a rebirth is taken
    double backKeyAfter = 3.0;      // real seconds a popup stands with nothing to press before the back key
    std::uint64_t seed = 1;         // of the player's own choices (random field points)
};

// What the player did so far.
struct AutoPlayerStats {
    std::int64_t fieldTaps = 0;
    std::int64_t dropTaps = 0;  // field taps aimed at a bean or a coin
    std::int64_t buttonTaps = 0;
    std::int64_t guideTaps = 0;  // taps where the tutorial pointed
    std::int64_t backKeys = 0;   // popups left by the back key
};

class AutoPlayer final : public IFightStateListener {
public:
    explicit AutoPlayer(engine::Engine& engine, AutoPlayerSettings settings = {});
    ~AutoPlayer() override = default;
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Starts observing the fight states (lost tries are counted from them).
    void Attach(GameController& controller);

    // Reports this frame's finger action, if any. Call once before each frame.
    void BeforeFrame();

    const AutoPlayerStats& Stats() const { return stats_; }
    // Boss fights lost in a row since the last clear or rebirth.
    int FailuresInRow() const { return failuresInRow_; }

    void FightFailed() override { ++failuresInRow_; }
    void Clear() override {
        failuresInRow_ = 0;
        rebirthTriedAt_ = -1;
    }

private:
    struct Target {
        engine::Vec2 screen;
        bool isDrop = false;
    };

    bool TryButton(double now);
    bool TryHeroShop(double now);
    bool TryPets(double now);
    bool TryMetaRounds(double now);
    bool TryGuide(double now);
    // Taps once `target` has been looked at long enough; true when it tapped.
    bool LookThenTap(engine::GameObject& target, engine::Vec2 screen, double now);
    std::optional<Target> FieldTarget();
    // A tap at `screen` would land on `element` (or something inside it) first.
    bool TapWouldReach(const engine::GameObject& element, engine::Vec2 screen) const;
    // The rank of a button name among those the player goes on with; nothing for the others.
    std::optional<int> GoOnRank(const std::string& name) const;
    void Press(engine::Vec2 screen);
    // A popup is open and nothing of it could be pressed for a while: the back key.
    bool TryBackKey(double now);

    engine::Engine* engine_;
    FieldView field_;
    GuideView guide_;
    HeroShopper hero_;
    PetKeeper pets_;
    MetaRounds meta_;
    AutoPlayerSettings settings_;
    engine::Random random_;
    engine::ScopedSubscription reload_;
    bool attached_ = false;
    bool fingerDown_ = false;
    engine::Vec2 fingerAt_{};
    double nextActionAt_ = 0.0;
    engine::Ref<engine::GameObject> looking_;  // the button or tutorial spot being looked at
    double lookingSince_ = 0.0;
    double stuckSince_ = -1.0;  // since when a popup stands with nothing to press, or -1
    int failuresInRow_ = 0;
    int rebirthTriedAt_ = -1;  // lost tries in a row when the rebirth was last pressed
    AutoPlayerStats stats_;
    // Scratch of TryButton: the buttons it may press, best rank first.
    struct ButtonChoice {
        engine::GameObject* object = nullptr;
        int rank = 0;
    };
    std::vector<ButtonChoice> buttonChoices_;
};

}  // namespace bloomhold
