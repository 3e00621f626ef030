#pragma once
// A fresh battle for the battle tests: an in-memory preference store, a fake local clock
// (2026-03-02 10:00:00), the shipped tables as an editable copy, a seeded random source,
// a headless engine with a tiny window manager (one bare window per id, so tests can ask
// which windows are open) and, on request, the battle half of the scene.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "battle/controller/GameController.h"
#include "battle/damage/IDamageNumbers.h"
#include "battle/drops/IDropMaker.h"
#include "battle/enemy/Enemy.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hooks/BattleHooks.h"
#include "battle/hooks/IBattleQuests.h"
#include "battle/hooks/IGuideTriggers.h"
#include "battle/hooks/IRatePrompt.h"
#include "battle/scene/BattleScene.h"
#include "battle/skills/SkillManager.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/time/FakeWallClock.h"
#include "foundation/core/Singleton.h"
#include "foundation/fight/GameStateStore.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "platform/support/GuideStandIn.h"
#include "platform/support/RecordingNativeChannel.h"
#include "support/ProcessGuard.h"

namespace battle_test {

inline engine::DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *engine::DateTime::FromParts(year, month, day, hour, minute, second);
}

// A window with nothing inside: opens and closes at once.
class BareWindow final : public bloomhold::UIBaseWindow {
public:
    explicit BareWindow(bloomhold::WindowName name) : name_(name) {}
    bloomhold::WindowName GetWindowName() const override { return name_; }

private:
    bloomhold::WindowName name_;
};

// Counts of what the battle asked of the parts built later (drops, quests, the guide).
struct HookLog {
    int beans = 0;  // refused hits
    std::vector<int> rewardBeans;
    std::vector<std::string> triggers;  // "name:value"
    std::vector<std::string> damages;
    std::vector<bloomhold::RewardData> boxes;
    std::vector<int> ratePositions;
    int questPasses = 0;
    std::vector<std::int32_t> questUpgrades;  // pets raised, as the quests hear it
    bool guiding = false;
    // The tutorial's answer to a trigger key (none: no guide starts).
    std::function<bool(const std::string& name)> startsGuide;
};

// The tutorial's trigger seam, answered for a test: it logs each key into its HookLog.
class GuideTriggersStandIn final : public engine::Component, public bloomhold::IGuideTriggers {
public:
    explicit GuideTriggersStandIn(HookLog& log) : log_(&log) {}
    bool CheckTrigger(const std::string& type, std::int32_t value) override {
        log_->triggers.push_back(type + ":" + std::to_string(value));
        return log_->startsGuide && log_->startsGuide(type);
    }
    void CheckResumeGuide() override {}

private:
    HookLog* log_;
};

// The quests' seam, answered for a test: it logs mission clears and pet upgrades.
class QuestsStandIn final : public engine::Component, public bloomhold::IBattleQuests {
public:
    explicit QuestsStandIn(HookLog& log) : log_(&log) {}
    void KillEnemy(std::int32_t) override {}
    void PassMission() override { ++log_->questPasses; }
    void ReloadMission() override {}
    void PetUpgrade(std::int32_t petId) override { log_->questUpgrades.push_back(petId); }

private:
    HookLog* log_;
};

// Stands in front of the drop manager: logs every ask into its HookLog, then passes it on to
// the answerer it was given (none: the ask ends here).
class DropsRecorder final : public engine::Component, public bloomhold::IDropMaker {
public:
    DropsRecorder(HookLog& log, bloomhold::Seam<bloomhold::IDropMaker> next) : log_(&log), next_(std::move(next)) {}
    void CreateBullets(int count) override {
        log_->rewardBeans.push_back(count);
        if (bloomhold::IDropMaker* next = next_.Get()) next->CreateBullets(count);
    }
    void RandomCreateOneBulllet() override {
        ++log_->beans;
        if (bloomhold::IDropMaker* next = next_.Get()) next->RandomCreateOneBulllet();
    }
    void CreateBox(const bloomhold::RewardData& reward, engine::Vec3 position) override {
        log_->boxes.push_back(reward);
        if (bloomhold::IDropMaker* next = next_.Get()) next->CreateBox(reward, position);
    }
    void CreatPetCage(const bloomhold::RewardData& reward, engine::Vec3 position) override {
        if (bloomhold::IDropMaker* next = next_.Get()) next->CreatPetCage(reward, position);
    }

private:
    HookLog* log_;
    bloomhold::Seam<bloomhold::IDropMaker> next_;
};

// Stands in front of the damage numbers: hands each hit to `record`, then to the answerer it
// was given.
class DamageNumbersRecorder final : public engine::Component, public bloomhold::IDamageNumbers {
public:
    using Record = std::function<void(std::string_view amount, bloomhold::DamageType type)>;
    DamageNumbersRecorder(Record record, bloomhold::Seam<bloomhold::IDamageNumbers> next)
        : record_(std::move(record)), next_(std::move(next)) {}
    void ShowDamage(std::string_view amount, engine::Vec3 position, int sortingOrder, bloomhold::DamageType type) override {
        record_(amount, type);
        if (bloomhold::IDamageNumbers* next = next_.Get()) next->ShowDamage(amount, position, sortingOrder, type);
    }

private:
    Record record_;
    bloomhold::Seam<bloomhold::IDamageNumbers> next_;
};

// Puts a DamageNumbersRecorder in front of the zombies' damage numbers of `enemies`.
inline void RecordDamageNumbers(engine::Scene& scene, bloomhold::EnemyManager& enemies, DamageNumbersRecorder::Record record) {
    bloomhold::Seam<bloomhold::IDamageNumbers>& seam = enemies.Refs().damageNumbers;
    seam.Install(scene.CreateObject("DamageNumbersRecorder").AddComponent<DamageNumbersRecorder>(std::move(record), seam));
}

// The rating prompt's seam, answered for a test: every position may show; each one the prompt
// opens for is logged into its HookLog.
class RatePromptStandIn final : public engine::Component, public bloomhold::IRatePrompt {
public:
    explicit RatePromptStandIn(HookLog& log) : log_(&log) {}
    bool CanShowRateWindow(std::int32_t) override { return true; }
    void SetRatePos(std::int32_t position) override { log_->ratePositions.push_back(position); }

private:
    HookLog* log_;
};

class BattleTest : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_{BLOOMHOLD_ASSETS_DIR, 4242};  // first, so it ends last

    void SetUp() override {
        tables_ = std::make_shared<bloomhold::ConfigTables>(bloomhold::ConfigTables::Load());
        guard_.InstallTables(tables_);
        runner_ = std::make_unique<engine::HeadlessRunner>();
        native_ = &platform_test::RecordingNativeChannel::Install(runner_->engine());
        BuildWindows();
        WatchHooks();
    }

    void TearDown() override {
        runner_.reset();
        bloomhold::Singletons::ResetAll();
    }

    // The tables every later lookup reads; edit rows before the code under test reads them.
    bloomhold::ConfigTables& Tables() { return *tables_; }

    engine::HeadlessRunner& Runner() { return *runner_; }
    engine::Scene& Scene() { return runner_->scene(); }

    // The battle half of the scene (the controller's first frame is the next Step).
    bloomhold::BattleScene& BuildBattle() {
        battle_ = bloomhold::BuildBattleScene(Scene());
        RecordBattleCalls();
        return battle_;
    }
    bloomhold::BattleScene& Battle() { return battle_; }
    bloomhold::GameController& Controller() { return *battle_.controller; }
    bloomhold::EnemyManager& Enemies() { return *battle_.enemyManager; }

    bool IsOpen(bloomhold::WindowName name) { return bloomhold::UIManager::Instance()->IsShowWindow(name); }

    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
    static bloomhold::GuideProgress& Guides() { return bloomhold::GuideProgress::Instance(); }
    static bloomhold::GameState State() { return bloomhold::GetGameStateValue(); }

    // Every zombie kind already met, so no clear stops at the bestiary's reminder.
    void UnlockAllZombies() {
        std::vector<std::int32_t> ids;
        for (const auto& [id, row] : Tables().enemyInfos) ids.push_back(id);
        Progress().UnlockEnemyIds.SetValue(ids);
    }

    // Begins `mission` as the controller does.
    void BeginMission(std::int32_t mission) {
        Progress().CurMission.SetValue(mission);
        Controller().FightBegin();
    }

    // A new run of the game on the same stored data: a new engine, new singletons, the bare
    // windows again (build the battle again with BuildBattle).
    void RestartProcess() {
        subs_.clear();
        runner_.reset();
        bloomhold::Singletons::ResetAll();
        runner_ = std::make_unique<engine::HeadlessRunner>();
        native_ = &platform_test::RecordingNativeChannel::Install(runner_->engine());
        BuildWindows();
        WatchHooks();
    }

    // What reached the native side: analytics event names and their JSON, interstitials.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& call : native_->calls)
            if (call.method == "LogEvent") out.push_back(std::get<std::string>(call.args.at(0)));
        return out;
    }
    std::string EventJson(std::string_view name) const {
        for (auto it = native_->calls.rbegin(); it != native_->calls.rend(); ++it)
            if (it->method == "LogEvent" && std::get<std::string>(it->args.at(0)) == name)
                return std::get<std::string>(it->args.at(1));
        return "<none>";
    }
    std::size_t Interstitials() const { return native_->CountOf("showInterstitial"); }

    // The alive zombies, by instance id.
    std::vector<bloomhold::Enemy*> AliveZombies() {
        std::vector<bloomhold::Enemy*> out;
        for (std::int32_t id : Enemies().GetAllEnemyId()) out.push_back(Enemies().GetEnemy(id));
        return out;
    }

    // Hits every alive zombie for all its hit points.
    void KillAll() {
        for (std::int32_t id : Enemies().GetAllEnemyId())
            if (bloomhold::Enemy* e = Enemies().GetEnemy(id)) Enemies().Hit(e->Blood(), id, bloomhold::DamageType::Normal);
    }

    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock{At(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
    HookLog hooks;

    // The battle's drops and damage numbers as the controller, the zombies and the skills ask
    // for them, logged into `hooks` on their way to the battle's own answerers.
    virtual void RecordBattleCalls() {
        bloomhold::EnemyManager& enemies = *battle_.enemyManager;
        bloomhold::Seam<bloomhold::IDropMaker> dropMaker = enemies.Refs().drops;
        auto& drops = Scene().CreateObject("DropsRecorder").AddComponent<DropsRecorder>(hooks, dropMaker);
        Controller().Refs().drops.Install(drops);
        enemies.Refs().drops.Install(drops);
        if (bloomhold::SkillManager* skills = battle_.skills.skillManager.Get()) skills->Refs().drops.Install(drops);
        RecordDamageNumbers(Scene(), enemies, [this](std::string_view amount, bloomhold::DamageType) {
            hooks.damages.emplace_back(amount);
        });
    }

private:
    void BuildWindows() {
        engine::GameObject& root = Scene().CreateObject("UIFramework");
        root.SetActive(false);
        engine::GameObject& windows = Scene().CreateObject("UINodes", &root);
        for (int id = 0; id < bloomhold::kWindowNameCount; ++id) {
            if (id == 18 || id == 31 || id == 35) continue;
            engine::GameObject& w = Scene().CreateObject("Window" + std::to_string(id), &windows);
            w.AddRectTransform();
            w.AddComponent<BareWindow>(static_cast<bloomhold::WindowName>(id));
        }
        bloomhold::UIManagerRefs refs;
        refs.windows = &windows;
        refs.uiNormalTr = &Scene().CreateObject("UINormal", &root);
        refs.uiPopupTr = &Scene().CreateObject("UIPopup", &root);
        refs.uiTopTr = &Scene().CreateObject("UITop", &root);
        root.AddComponent<bloomhold::UIManager>(refs);
        root.SetActive(true);
    }

    void WatchHooks() {
        bloomhold::BattleHooks& h = bloomhold::BattleHooks::Instance();
        h.guide.Install(Scene().CreateObject("GuideTriggersStandIn").AddComponent<GuideTriggersStandIn>(hooks));
        platform_test::InstallGuideStandIn(Scene(), hooks.guiding);
        h.rate.Install(Scene().CreateObject("RatePromptStandIn").AddComponent<RatePromptStandIn>(hooks));
        h.quests.Install(Scene().CreateObject("QuestsStandIn").AddComponent<QuestsStandIn>(hooks));
    }

    std::shared_ptr<bloomhold::ConfigTables> tables_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
    platform_test::RecordingNativeChannel* native_ = nullptr;
    bloomhold::BattleScene battle_;
    std::vector<engine::ScopedSubscription> subs_;
};

}  // namespace battle_test
