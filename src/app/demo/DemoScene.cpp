/*
 * Runs a scripted scene on a headless engine and tells what happens as lines of text. RunDemo
 * installs its own preference store, registers the zombie template, builds the scene, plays half
 * the time, taps the button, plays the other half and quits. The components, the button and the
 * seed all report through one Narrator, which therefore has to outlive the engine. The run counter
 * is written while the engine lives and read back after it is gone, before the former store is put
 * back.
 */
#include "app/demo/DemoScene.h"

#include <iomanip>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "app/demo/DemoButton.h"
#include "app/demo/DemoFall.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/time/Time.h"

namespace bloomhold {
namespace {

constexpr const char* kRunsKey = "DemoRuns";

// Writes one line of the story, stamped with the frame and the game time.
class Narrator {
public:
    explicit Narrator(std::ostream& out) : out_(&out) {}
    void Say(const std::string& who, const std::string& what) const {
        // The line is put together in a stream of its own, so the fixed and precision settings do
        // not stick to the caller's stream.
        std::ostringstream line;
        line << "[frame " << std::setw(3) << engine::Time::FrameCount() << "  t=" << std::fixed << std::setprecision(2)
             << engine::Time::GameTime() << "s] " << who << ": " << what << '\n';
        *out_ << line.str();
    }

private:
    std::ostream* out_;
};

// A zombie made from the "Prefabs\Zombie" template: walks left every frame.
class DemoZombie : public engine::Component {
public:
    // Awake uses this without a null check, so the template must set it before the hook runs.
    const Narrator* narrator = nullptr;
    float speed = 0.0f;  // set by the template before Awake

protected:
    void Awake() override { narrator->Say(gameObject().Name(), "Awake (speed " + Fmt(speed) + " set by its template)"); }
    void Start() override { narrator->Say(gameObject().Name(), "Start"); }
    // Scaled by the frame's time, so the distance does not depend on the frame rate: at speed 1.5,
    // a zombie placed at x = 5 and destroyed 1.0 s later ends near x = 3.5.
    void Update() override { transform().SetLocalPosition(transform().LocalPosition() - engine::Vec3{speed * engine::Time::DeltaTime(), 0, 0}); }
    void OnDisable() override { narrator->Say(gameObject().Name(), "OnDisable"); }
    void OnDestroy() override {
        narrator->Say(gameObject().Name(), "OnDestroy at x=" + Fmt(transform().LocalPosition().x));
    }

private:
    static std::string Fmt(float v) {
        std::ostringstream s;
        s << std::fixed << std::setprecision(2) << v;
        return s.str();
    }
};

// The hero: a firing routine on game time and a delayed call that brings a zombie.
class DemoHero : public engine::Component {
public:
    explicit DemoHero(const Narrator& narrator) : narrator_(&narrator) {}

protected:
    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override {
        Say("Start: fire loop begins, a zombie is due in 1.0 s");
        StartRoutine(FireLoop(3));
        Invoke("Wave", [this] { SpawnZombie(); }, 1.0);
    }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }
    void OnApplicationQuit() override { Say("OnApplicationQuit"); }

private:
    // The wait comes before each bean, so three beans are due about 0.5, 1.0 and 1.5 s after
    // Start, and "routine done" follows the last one without another wait.
    engine::Routine FireLoop(int beans) {
        for (int i = 1; i <= beans; ++i) {
            co_await engine::WaitSeconds(0.5);
            Say("routine fires bean " + std::to_string(i) + " of " + std::to_string(beans));
        }
        Say("routine done");
    }
    void SpawnZombie() {
        Say("delayed call 'Wave' runs: instantiating Prefabs\\Zombie");
        // The copy goes under the hero's own parent, which makes it a sibling of the hero, so its
        // local position is measured from the garden.
        engine::GameObject* zombie = engine::Instantiate("Prefabs\\Zombie", gameObject().Parent());
        if (zombie == nullptr) return;
        zombie->transform().SetLocalPosition({5, 0, 0});
        // The destruction is only scheduled here; the zombie keeps walking until the delay has
        // passed.
        engine::Destroy(zombie, 1.0);
        Say("the zombie will be destroyed in 1.0 s");
    }
    void Say(const std::string& what) const { narrator_->Say("Hero", what); }

    const Narrator* narrator_;
};

}  // namespace

int RunDemo(const DemoOptions& options, std::ostream& out) {
    std::filesystem::create_directories(options.prefsFile.parent_path());
    // Install hands back the store that was in place; it is held here until the demo ends.
    auto previousStore = engine::Prefs::Install(std::make_unique<engine::SqlitePreferenceStore>(options.prefsFile));
    // Declared outside the block below because the engine's teardown still calls hooks that speak
    // through it.
    Narrator narrator(out);
    {
        engine::HeadlessRunner runner;
        engine::PreferenceStore& prefs = engine::Prefs::Current();
        // Read before the counter is raised, so the message tells of past runs only: a stored 2
        // prints 2 and leaves 3 behind.
        const int runs = prefs.GetInt(kRunsKey, 0);
        out << "bloomhold engine demo — preference store " << options.prefsFile.string() << '\n';
        out << (runs == 0 ? std::string("first run: no run counter stored yet")
                          : "the store says this demo ran " + std::to_string(runs) + " time(s) before")
            << '\n';
        prefs.SetInt(kRunsKey, runs + 1);  // committed at the end of the first frame

        engine::Templates::Register("Prefabs\\Zombie", [&narrator](engine::GameObject& root) {
            auto& z = root.AddComponent<DemoZombie>();
            z.narrator = &narrator;
            z.speed = 1.5f;
        });
        auto& garden = runner.scene().CreateObject("Garden");
        auto& hero = runner.scene().CreateObject("Hero", &garden);
        hero.AddComponent<DemoHero>(narrator);

        AddDemoButton(runner.scene(), [&narrator] { narrator.Say("BtnPlant", "clicked"); });
        AddDemoFall(runner.scene(), [&narrator](const std::string& what) { narrator.Say("Seed", what); });

        // With the default 3.0 s the tap comes at about 1.5 s, after the zombie's arrival at 1.0 s
        // and before its end at 2.0 s.
        runner.RunForGameSeconds(options.gameSeconds / 2);
        narrator.Say("Demo", "a scripted finger taps DemoCanvas/BtnPlant");
        ClickDemoButton(runner);
        runner.RunForGameSeconds(options.gameSeconds / 2);
        narrator.Say("Demo", "quitting after " + std::to_string(engine::Time::FrameCount()) + " frames");
        runner.Quit();
        // The registered builder refers to the local narrator, so it must be gone before this
        // function returns.
        engine::Templates::Unregister("Prefabs\\Zombie");
    }  // the engine tears down here: the hero's OnDisable/OnDestroy run
    // The runner no longer exists here, but the demo's store is still installed, so this shows the
    // value outlived the engine.
    const int stored = engine::Prefs::Current().GetInt(kRunsKey, 0);
    out << "run counter read back from the store: " << stored << '\n';
    engine::Prefs::Install(std::move(previousStore));
    return 0;
}

}  // namespace bloomhold
