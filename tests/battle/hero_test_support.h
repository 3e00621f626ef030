#pragma once
// The battle with its hero, magazine, drops and touch surface, for the hero, bean, drop and
// touch tests: the battle test fixture plus a recording native side (vibrations, analytics),
// the field's bounds worked out as the loading screen does, and helpers that reach the drops.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/beans/Bullet.h"
#include "battle/beans/Magazine.h"
#include "battle/drops/DropableManager.h"
#include "battle/drops/Spawners.h"
#include "battle/field/EdgeContent.h"
#include "battle/hero/Gun.h"
#include "battle/hero/Player.h"
#include "battle/scene/HeroScene.h"
#include "battle/touch/FightTouch.h"
#include "battle_test_support.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UiDriver.h"
#include "foundation/fight/FightStateHub.h"
#include "foundation/session/GameSession.h"
#include "platform/support/RecordingNativeChannel.h"

namespace hero_test {

using bloomhold::BeanSpawner;
using bloomhold::Bullet;
using bloomhold::CoinSpawner;
using bloomhold::DropableManager;

// Holds every skeleton of the running engine still while it lives (no attack reaches its shot).
struct SkeletonPause {
    SkeletonPause() { engine::SkeletonAnimation::SetGlobalPause(true); }
    ~SkeletonPause() { engine::SkeletonAnimation::SetGlobalPause(false); }
    SkeletonPause(const SkeletonPause&) = delete;
    SkeletonPause& operator=(const SkeletonPause&) = delete;
};

class HeroTest : public battle_test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        native = &platform_test::RecordingNativeChannel::Install(Runner().engine());
    }

    // The battle at `mission` (no fight running), the field's bounds known, one frame run so
    // every part has started.
    void BuildField(std::int32_t mission = 5) {
        Progress().CurMission.SetValue(mission);
        BuildBattle();
        Battle().edges->CalculateEdge();
        Runner().Step();
    }

    DropableManager& Drops() { return *Battle().hero.dropableManager; }
    bloomhold::Gun& TheGun() { return *Battle().hero.gun; }
    static BeanSpawner& Beans() { return BeanSpawner::Instance(); }
    static CoinSpawner& Coins() { return CoinSpawner::Instance(); }
    static int BeanCount() { return DropableManager::GetBulletCount(); }
    static int CoinCount() { return DropableManager::GetCoinCount(); }
    static bloomhold::GameSession& Session() { return bloomhold::GameSession::Instance(); }
    float MaxX() { return Battle().edges->MaxEdgeX(); }
    float MinX() { return Battle().edges->MinEdgeX(); }

    // A bean at (x, y) that stays put: no gravity on it.
    Bullet& BeanAt(float x, float y, bool red = false) {
        auto* bean = dynamic_cast<Bullet*>(Beans().Spawn(x, y, red, {}));
        EXPECT_NE(bean, nullptr);
        Hold(*bean);
        return *bean;
    }
    static void Hold(bloomhold::Dropable& drop) {
        if (engine::Rigidbody2D* body = drop.Body()) body->SetGravityScale(0.0f);
    }

    // `n` beans out, lying on the field's floor (spread so that they fit).
    void FillBeans(int n) {
        for (int i = 0; i < n; ++i) BeanAt(-4.0f + 0.1f * static_cast<float>(i % 80), -6.0f);
    }

    // The recording native side: vibrations and analytics events.
    std::size_t Vibrations() const { return native->CountOf("startVibrator"); }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        for (const auto& call : native->calls)
            if (call.method == "LogEvent") out.push_back(std::get<std::string>(call.args.at(0)));
        return out;
    }
    // The JSON of the last event of this name, or "<none>".
    std::string LastEventJson(std::string_view name) const {
        for (auto it = native->calls.rbegin(); it != native->calls.rend(); ++it)
            if (it->method == "LogEvent" && std::get<std::string>(it->args.at(0)) == name)
                return std::get<std::string>(it->args.at(1));
        return "<none>";
    }

    // A fight at `mission` whose wave has risen.
    void FightWithRisenWave(std::int32_t mission) {
        if (!Battle().root) BuildField(mission);
        UnlockAllZombies();
        BeginMission(mission);
        Runner().RunForGameSeconds(1.0);
        ASSERT_TRUE(Enemies().HasEnemy());
    }

    platform_test::RecordingNativeChannel* native = nullptr;
};

}  // namespace hero_test
