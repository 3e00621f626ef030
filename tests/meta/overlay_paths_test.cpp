#include <gtest/gtest.h>

#include <set>
#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "meta/scene/MetaWindows.h"
#include "screens/guide/GuideScene.h"
#include "screens/scene/UiScene.h"
#include "screens/windows/PlaceholderWindow.h"

namespace {

using bloomhold::WindowName;

// Every tutorial overlay that points at a built screen finds its button there under the path
// it names; screens still served by stand-ins are checked once they are built. The overlays
// listed here point at names their screens do not use yet, so the tutorial stands in for
// them: take one off the list when its screen or the table is put right.
// "switchPet" points at the tab switch of the older pet list, which the game does not place.
const std::set<std::string, std::less<>> kStandingIn = {"switchPet"};

TEST(OverlayPathsTest, EveryOverlayOfABuiltScreenPointsAtAnExistingButton) {
    engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR);
    engine::ScopedMemoryPrefs prefs;
    engine::HeadlessRunner runner;
    bloomhold::RegisterMetaWindows();
    bloomhold::BuildUiScene(runner.scene());
    auto& manager = *bloomhold::UIManager::Instance();
    int mainScreenPaths = 0;
    for (const bloomhold::GuideOverlaySpec& spec : bloomhold::GuideOverlaySpecs()) {
        if (!spec.window) continue;  // the field itself
        SCOPED_TRACE(std::string(spec.name) + " -> " + std::string(spec.buttonPath));
        bloomhold::UIBaseWindow* window = manager.FindWindow(*spec.window);
        ASSERT_NE(window, nullptr);
        if (dynamic_cast<bloomhold::PlaceholderWindow*>(window) != nullptr) continue;
        const bool found = window->gameObject().Find(std::string(spec.buttonPath)) != nullptr;
        EXPECT_EQ(found, !kStandingIn.contains(spec.name));
        if (*spec.window == WindowName::MainWindow) ++mainScreenPaths;
    }
    EXPECT_EQ(mainScreenPaths, 7);  // the four tabs' three, the skill, speed-up, extra and chart buttons
}

}  // namespace
