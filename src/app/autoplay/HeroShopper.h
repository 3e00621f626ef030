#pragma once
// What the automatic player buys on the hero screen, read off the screens as a player sees
// them: when the hero tab's red point says something can be bought (and no popup or tutorial
// step is up), the tab; on the open hero screen, the attack upgrade while it takes presses,
// then the next skill's learn. The slot machine's claim and the screen's close are go-on
// buttons the player presses anyway. The tab is tried again only after `tabPause` real
// seconds after the hero screen closed, so a red point for something it does not buy (a skill
// row's upgrade) costs little.

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace bloomhold {

class HeroShopper {
public:
    explicit HeroShopper(engine::Engine& engine, double tabPause = 20.0) : engine_(&engine), tabPause_(tabPause) {}

    // The button to tap now (its rectangle's centre), or null.
    engine::GameObject* Next(double now);

private:
    engine::Engine* engine_;
    double tabPause_;
    double nextTabAt_ = 0.0;
};

}  // namespace bloomhold
