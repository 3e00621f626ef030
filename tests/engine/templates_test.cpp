// Object templates: builders registered by path, instantiated with fields set before Awake.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/support/CallRecorder.h"

namespace {

using engine_test::EngineTest;
using testing::ElementsAre;

// Reads a field in Awake that only the builder sets.
class Zombie : public engine::Component {
public:
    int hitPoints = 0;
    // Starts at a value the builder never sets, so the result tells three cases apart: -1 means
    // Awake never ran, 0 that it ran before the fields were set, and 40 that it ran after.
    int seenInAwake = -1;
    engine::Ref<engine::GameObject> healthBar;

protected:
    void Awake() override { seenInAwake = hitPoints; }
};

class Templates : public EngineTest {
protected:
    // The registry is static and several builders capture the fixture. Clearing it here, before
    // the base class destroys the journal and the engine, keeps such a builder from outliving what
    // it points to.
    ~Templates() override { engine::Templates::Clear(); }
};

TEST_F(Templates, InstantiateBuildsAFreshCopyWithFieldsSetBeforeAwake) {
    // The builder runs once per Instantiate call, not at registration, so each copy gets its own
    // component and health bar.
    engine::Templates::Register("Prefabs\\Zombie", [this](engine::GameObject& root) {
        auto& z = root.AddComponent<Zombie>();
        z.hitPoints = 40;
        auto& bar = root.scene().CreateObject("HealthBar", &root);
        Record(bar, "Bar").recordFrames = false;
        z.healthBar = &bar;
    });
    auto& field = Object("Field");
    engine::GameObject* a = engine::Instantiate("Prefabs\\Zombie", &field);
    // The path with a forward slash finds the template registered with a backslash.
    engine::GameObject* b = engine::Instantiate("Prefabs/Zombie", &field);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Name(), "Zombie");
    EXPECT_EQ(a->Parent(), &field);
    EXPECT_EQ(a->GetComponent<Zombie>()->seenInAwake, 40);
    // The reference must lead to this copy's own child, not to the bar of the other copy.
    EXPECT_EQ(a->GetComponent<Zombie>()->healthBar.Get(), a->FindChild("HealthBar"));
    EXPECT_THAT(Take(), ElementsAre("Bar.Awake", "Bar.OnEnable", "Bar.Awake", "Bar.OnEnable"));
}

TEST_F(Templates, ATemplateAuthoredInactiveStaysAsleepUntilActivated) {
    engine::Templates::Register("Windows\\Rate", [this](engine::GameObject& root) {
        Record(root, "W").recordFrames = false;
        // Switching the root off inside the builder takes effect before the copy would wake, so
        // Awake is put off until the first activation.
        root.SetActive(false);
    });
    engine::GameObject* w = engine::Instantiate("Windows\\Rate");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Parent(), nullptr);
    EXPECT_TRUE(Take().empty());
    w->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("W.Awake", "W.OnEnable"));
}

TEST_F(Templates, AnUnknownPathLogsItsNameAndGivesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Instantiate("Prefabs\\Nope"), nullptr);
    EXPECT_TRUE(log.Contains("no template at 'Prefabs\\Nope'"));
    // The failed lookup must not leave an entry behind for the path.
    EXPECT_FALSE(engine::Templates::Has("Prefabs\\Nope"));
}

TEST_F(Templates, AThrowingBuilderLeavesNothingBehind) {
    engine::Templates::Register("Prefabs\\Broken", [this](engine::GameObject& root) {
        Record(root, "B");
        scene().CreateObject("part", &root);
        // Thrown after a component and a child exist, so the cleanup has a whole partial tree to
        // remove, not just an empty root.
        throw std::runtime_error("missing sprite");
    });
    EXPECT_THROW(engine::Instantiate("Prefabs\\Broken"), std::runtime_error);
    // Destroyed objects leave the scene during a step, so the count is checked after one. The
    // recorder would also write OnDestroy, so an empty journal shows that a component that never
    // woke is not told of its end either.
    runner.Step();
    EXPECT_EQ(scene().ObjectCount(), 0u);
    EXPECT_TRUE(Take().empty()) << "the half-built copy never woke up";
}

TEST_F(Templates, BuildersMayInstantiateOtherTemplates) {
    engine::Templates::Register("Prefabs\\Bean", [](engine::GameObject& root) { root.SetTag("Bean"); });
    engine::Templates::Register("Prefabs\\Magazine", [](engine::GameObject& root) {
        // Each inner call runs while the outer builder is still at work, so the registry must
        // allow nested lookups and the parent is not yet awake.
        for (int i = 0; i < 3; ++i) engine::Instantiate("Prefabs\\Bean", &root);
    });
    engine::GameObject* m = engine::Instantiate("Prefabs\\Magazine");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->ChildCount(), 3u);
    EXPECT_TRUE(m->Child(2).CompareTag("Bean"));
    // The nested copies must end up active once the outer copy is finished.
    EXPECT_TRUE(m->Child(2).ActiveInHierarchy());
}

}  // namespace
