// Language texts: they follow the player's stored language, and the per-object text
// binder leaves the templates' texts as they are.

#include <gtest/gtest.h>

#include "engine/assets/TextAssets.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/Text.h"
#include "foundation/lang/LanguageUtil.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/LanguageTable.h"
#include "store_test_support.h"

namespace {

using namespace bloomhold;

using LanguageTest = store_test::StoreTest;

TEST_F(LanguageTest, TextsFollowThePlayersLanguageSetting) {
    PlayerProgress& progress = PlayerProgress::Instance();
    engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR);  // the shipped language tables
    EXPECT_EQ(LanguageTable::GetText("ui_claim"), "Claim");
    progress.LangugeCurrent.SetValue("cn");
    EXPECT_EQ(LanguageTable::GetText("ui_claim"), "领取");
}

TEST(LanguageUtil, LeavesTheTemplatesTextsAlone) {
    engine::HeadlessRunner runner;
    engine::GameObject& label = runner.scene().CreateObject("Label");
    engine::Text& text = label.AddComponent<engine::Text>();
    text.SetText("Claim");
    LanguageUtil& binder = label.AddComponent<LanguageUtil>();
    binder.NormalTexts.push_back({&text, "ui_claimed"});
    binder.ArtTexts.push_back({&text, "ui_spin"});
    runner.Step(3);
    EXPECT_EQ(text.GetText(), "Claim");
}

}  // namespace
