// Scene helpers of CommonUtil: finding by name, re-parenting, placement, animator queries
// and button wiring.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "foundation/util/CommonUtil.h"

namespace {

using bloomhold::CommonUtil;
using engine::GameObject;

// An empty component: something for lookups to find by type, and an owner for a listener that can
// be destroyed.
class Marker : public engine::Component {};

class SceneUtil : public ::testing::Test {
protected:
    // Must stay the first member: the references below point into this runner's scene, and members
    // are built in the order they are declared.
    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.scene();
    // Root
    //   Panel
    //     Icon        (the deeper of two "Icon"s, met first depth first)
    //   Bar
    //     Icon        (a direct child of Bar)
    //   Icon2
    GameObject& root = scene.CreateObject("Root");
    GameObject& panel = scene.CreateObject("Panel", &root);
    GameObject& panelIcon = scene.CreateObject("Icon", &panel);
    GameObject& bar = scene.CreateObject("Bar", &root);
    GameObject& barIcon = scene.CreateObject("Icon", &bar);
};

TEST_F(SceneUtil, FindDeepTakesADirectChildFirstThenSearchesChildByChild) {
    // Root has no direct child of this name yet, so the search goes down child by child, and
    // Panel, created before Bar, gives its Icon first.
    EXPECT_EQ(CommonUtil::FindDeep(root, "Icon"), &panelIcon);
    EXPECT_EQ(CommonUtil::FindDeep(bar, "Icon"), &barIcon);
    EXPECT_EQ(CommonUtil::FindDeep(root, "Bar/Icon"), &barIcon);  // a path is looked up as a child path
    EXPECT_EQ(CommonUtil::FindDeep(root, "Missing"), nullptr);

    // Created last and still found first, which shows that direct children are checked before the
    // search goes deeper.
    GameObject& direct = scene.CreateObject("Icon", &root);  // now a direct child wins over depth
    EXPECT_EQ(CommonUtil::FindDeep(root, "Icon"), &direct);
}

TEST_F(SceneUtil, FindComponentNeedsTheNamedObject) {
    Marker& marker = barIcon.AddComponent<Marker>();
    EXPECT_EQ(CommonUtil::FindComponent<Marker>(bar, "Icon"), &marker);
    EXPECT_EQ(CommonUtil::FindComponent<Marker>(panel, "Icon"), nullptr);  // found, without one
    // A missing object throws while a missing component gives null, so a caller can tell a wrong
    // name from an object without the component.
    EXPECT_THROW((void)CommonUtil::FindComponent<Marker>(root, "Nope"), engine::MissingObjectError);
}

TEST_F(SceneUtil, ReparentingKeepsLocalValuesUnlessReset) {
    barIcon.transform().SetLocalPosition({3, 4, 5});
    barIcon.transform().SetLocalScale({2, 2, 2});
    // Moving the new parent makes the two possible meanings differ: keeping the world position
    // would turn local x from 3 into -97, while keeping the local values leaves it at 3.
    panel.transform().SetLocalPosition({100, 0, 0});
    CommonUtil::SetParentAndReset(barIcon, &panel, false);
    EXPECT_EQ(barIcon.Parent(), &panel);
    EXPECT_FLOAT_EQ(barIcon.transform().LocalPosition().x, 3.f);

    // With the flag set, the position goes back to 0 and the scale to 1, so the 4 in y and the 2
    // in scale are both gone.
    CommonUtil::SetParentAndReset(barIcon, &bar, true);
    EXPECT_EQ(barIcon.Parent(), &bar);
    EXPECT_FLOAT_EQ(barIcon.transform().LocalPosition().y, 0.f);
    EXPECT_FLOAT_EQ(barIcon.transform().LocalScale().x, 1.f);
}

TEST_F(SceneUtil, LocalYChangesOnlyY) {
    panel.transform().SetLocalPosition({1, 2, 3});
    CommonUtil::SetLocalY(panel.transform(), 10);
    // 10 - 2.5 = 7.5, added to the value just set and not to the first y of 2.
    CommonUtil::AddLocalY(panel.transform(), -2.5f);
    const engine::Vec3 p = panel.transform().LocalPosition();
    EXPECT_FLOAT_EQ(p.x, 1.f);
    EXPECT_FLOAT_EQ(p.y, 7.5f);
    EXPECT_FLOAT_EQ(p.z, 3.f);
}

TEST_F(SceneUtil, AnimatorQueries) {
    auto controller = engine::AnimatorControllerBuilder("Popup")
                          .Clip("PopupShow", 0.4f)
                          .Trigger("show")
                          .Bool("open")
                          .State("Hidden")
                          .State("Shown", "PopupShow")
                          .OnTrigger(engine::kAnyState, "Shown", "show")
                          .Build();
    engine::Animator& animator = panel.AddComponent<engine::Animator>(controller);
    EXPECT_TRUE(CommonUtil::HasParameter(animator, "show", engine::AnimatorParameterType::Trigger));
    // Name and type must both match, and case counts: the trigger is not found as a Bool, nor
    // under "Show".
    EXPECT_FALSE(CommonUtil::HasParameter(animator, "show", engine::AnimatorParameterType::Bool));
    EXPECT_FALSE(CommonUtil::HasParameter(animator, "Show", engine::AnimatorParameterType::Trigger));
    // Hidden was built without a clip, and a state without one reports length 0 instead of
    // failing.
    EXPECT_FLOAT_EQ(CommonUtil::GetCurrentClipLength(animator), 0.f);
    animator.SetTrigger("show");
    // No frame is stepped after the trigger is set, yet the query already reports the clip of
    // Shown.
    EXPECT_FLOAT_EQ(CommonUtil::GetCurrentClipLength(animator), 0.4f);
}

TEST_F(SceneUtil, AClickListenerLivesAsLongAsItsOwner) {
    engine::Button& button = bar.AddComponent<engine::Button>();
    Marker& owner = panel.AddComponent<Marker>();
    int clicks = 0;
    // The owner sits on Panel and the button on Bar, so destroying the owner leaves the button
    // able to raise its event.
    CommonUtil::AddClickListener(button, owner, [&] { ++clicks; });
    button.OnClick().Raise();
    EXPECT_EQ(clicks, 1);
    engine::Destroy(&owner);
    // Raised with no frame in between, so the listener must be out of action as soon as its owner
    // is destroyed. Otherwise a callback could run on behalf of an object that is gone.
    button.OnClick().Raise();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
