#pragma once
// A headless game with only the debug panel in its scene: an in-memory store, the stores'
// fixture tables, a fixed local clock, the panel shown from the start (unless a test says otherwise) and a finger that
// clicks what the latest pass laid out.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "debug/panel/Cheat.h"
#include "engine/assets/TextAssets.h"
#include "foundation/tables/ConfigTables.h"
#include "debug/scene/DebugPanelScene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/immediate/ImmediateUi.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/FakeWallClock.h"
#include "engine/ui/UiDriver.h"
#include "foundation/core/Singleton.h"
#include "support/ProcessGuard.h"

namespace panel_test {

using engine::GuiItem;
using Kind = engine::GuiItem::Kind;

// A clean process reading the stores' fixture tables for as long as it lives.
struct FixtureTables {
    FixtureTables() { guard.InstallTables(std::make_shared<const bloomhold::ConfigTables>(bloomhold::ConfigTables::Load())); }
    process_test::ProcessGuard guard{std::filesystem::path(BLOOMHOLD_TEST_FIXTURES) / "stores"};
};

struct PanelStage {
    explicit PanelStage(bool shown = true) {
        bloomhold::Singletons::ResetAll();
        cheat = bloomhold::BuildDebugPanel(runner.scene());
        if (shown) cheat->ShowAtStart();
        runner.Step();
    }
    ~PanelStage() { bloomhold::Singletons::ResetAll(); }

    FixtureTables tables;
    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 2, 17, 10, 4, 5)};
    engine::ScopedWallClock installedClock{clock};
    engine::HeadlessRunner runner;
    engine::ImmediateUi& ui = engine::ImmediateUi::Of(runner.engine());
    engine::UiDriver finger{runner};
    engine::Ref<bloomhold::Cheat> cheat;

    std::vector<GuiItem> Items() const { return {ui.Items().begin(), ui.Items().end()}; }
    std::vector<std::string> Texts(Kind kind) const {
        std::vector<std::string> out;
        for (const GuiItem& item : ui.Items())
            if (item.kind == kind) out.push_back(item.text);
        return out;
    }
    const GuiItem& Find(Kind kind, std::string_view text) const {
        const GuiItem* item = ui.Find(kind, text);
        if (item == nullptr) throw std::invalid_argument("the latest pass laid out no item '" + std::string(text) + "'");
        return *item;
    }
    // The first item of `kind` after the item `after` in the latest pass.
    const GuiItem& Next(Kind kind, const GuiItem& after) const {
        bool seen = false;
        for (const GuiItem& item : ui.Items()) {
            if (&item == &after) seen = true;
            else if (seen && item.kind == kind) return item;
        }
        throw std::invalid_argument("nothing of that kind follows '" + after.text + "'");
    }
    // Presses and releases the item where the latest pass put it (two frames), then runs the
    // frame that shows what the click did.
    void Click(const GuiItem& item) {
        const engine::Vec2 at = item.screenCenter;
        finger.Tap(at);
        runner.Step();
    }
    void Click(Kind kind, std::string_view text) { Click(Find(kind, text)); }
    // The FPS button, whatever it reads.
    const GuiItem& FpsButton() const {
        for (const GuiItem& item : ui.Items())
            if (item.kind == Kind::Button && item.text.starts_with("FPS:")) return item;
        throw std::invalid_argument("no FPS button in the latest pass");
    }
    void Open(std::string_view pageButton) {
        if (cheat->Section() == bloomhold::DebugSection::FPS) Click(FpsButton());
        Click(Kind::Button, pageButton);
    }
};

}  // namespace panel_test
