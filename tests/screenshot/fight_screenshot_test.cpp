// A screenshot of a running fight, taken headless with the desktop backend's software
// renderer and read back from its PNG: the picture is not blank, and the field, a zombie and
// the hero are drawn where the scene puts them (their screen points worked out through the
// cameras that show them; hiding one changes the picture there).
// The game is the real one, played by the automatic player through the engine's input.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoPlayer.h"
#include "app/scene/GamePlaceholders.h"
#include "app/scene/GameScene.h"
#include "battle/controller/GameController.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/input/Screen.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/Screenshot.h"
#include "engine/time/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "foundation/core/Singleton.h"
#include "foundation/stores/GuideProgress.h"
#include "platform/desktop/DesktopNativeSide.h"
#include "platform/native/CrossAndroid.h"
#include "screenshot/screenshot_test_support.h"
#include "support/ProcessGuard.h"

namespace {

using bloomhold::PlaceholderKind;

using screenshot_test::Near;
using screenshot_test::Png;

// Where a sprite lies on the screen through the camera whose view holds it.
struct OnScreen {
    const engine::Camera* camera = nullptr;
    std::vector<engine::Vec2> samples;  // a grid over the inner part of the sprite
};

std::optional<OnScreen> Locate(const engine::SpriteRenderer& sprite) {
    const auto corners = sprite.WorldCorners();
    for (const engine::Camera* camera : engine::Camera::AllCameras()) {
        const engine::Rect px = camera->PixelRect();
        OnScreen where;
        where.camera = camera;
        bool inside = true;
        for (int i = 1; i <= 4 && inside; ++i)
            for (int j = 1; j <= 4; ++j) {
                // Between 20 % and 80 % of the way across each side, clear of the edge line.
                const float u = 0.2f + 0.6f * static_cast<float>(i - 1) / 3.0f;
                const float v = 0.2f + 0.6f * static_cast<float>(j - 1) / 3.0f;
                const engine::Vec3 world = corners[0] + (corners[3] - corners[0]) * u + (corners[1] - corners[0]) * v;
                const engine::Vec2 s = camera->WorldToScreenPoint(world).xy();
                if (!px.Contains(s)) {
                    inside = false;
                    break;
                }
                where.samples.push_back(s);
            }
        if (inside) return where;
    }
    return std::nullopt;
}

// The screen rectangles of every UI element the UI cameras and overlays draw: what could lie
// over a sprite of the world.
std::vector<engine::Rect> UiCover(const engine::Scene& scene) {
    std::vector<engine::Rect> out;
    for (const auto& pass : engine::sdl::BuildDrawPasses(scene, engine::Screen::Width(), engine::Screen::Height()))
        for (const auto& item : pass.items) {
            if (item.kind != engine::sdl::DrawItem::Kind::Graphic || item.graphic->EffectiveAlpha() <= 0.01f) continue;
            const auto* canvas = item.graphic->GetCanvas();
            if (canvas == nullptr || canvas->RootCanvas().GetRenderMode() == engine::RenderMode::WorldSpace) continue;
            engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
            for (const engine::Vec3& c : item.graphic->Rect().WorldCorners()) {
                const engine::Vec2 s = engine::sdl::ToScreen(pass.camera, c);
                lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
                hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
            }
            out.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
        }
    return out;
}

bool Covered(const std::vector<engine::Rect>& cover, engine::Vec2 p) {
    return std::any_of(cover.begin(), cover.end(), [&](const engine::Rect& r) { return r.Contains(p); });
}

// Of the samples the UI leaves in sight, the share where `with` and `without` differ (what
// hiding one thing uncovers); nullopt when the UI hides all of them.
std::optional<double> ShareChanged(const Png& with, const Png& without, const std::vector<engine::Vec2>& samples,
                                   const std::vector<engine::Rect>& cover) {
    int seen = 0, changed = 0;
    for (const engine::Vec2& s : samples) {
        if (Covered(cover, s)) continue;
        ++seen;
        changed += Near(with.At(s), without.At(s), 12) ? 0 : 1;
    }
    if (seen == 0) return std::nullopt;
    return static_cast<double>(changed) / seen;
}

engine::GameObject* FindPath(const engine::GameObject& root, std::initializer_list<const char*> names) {
    const engine::GameObject* o = &root;
    for (const char* n : names) {
        o = o->FindDeep(n);
        if (o == nullptr) return nullptr;
    }
    return const_cast<engine::GameObject*>(o);
}

// The bodies of risen zombies (the mask is off once a zombie stands on the ground) shown in
// their own colours.
std::vector<const engine::SpriteRenderer*> StandingZombies(const engine::Scene& scene) {
    std::vector<const engine::SpriteRenderer*> out;
    const engine::GameObject* manager = scene.FindDeep("EnemyManager");
    if (manager == nullptr) return out;
    for (const engine::GameObject* zombie : manager->Children()) {
        if (!zombie->ActiveInHierarchy()) continue;
        const engine::GameObject* figure = zombie->Find("Display/Figure");
        const engine::GameObject* mask = zombie->FindChild("Mask");
        if (figure == nullptr || mask == nullptr) continue;
        const auto* body = figure->GetComponent<engine::SpriteRenderer>();
        const auto* m = mask->GetComponent<engine::SpriteMask>();
        if (body == nullptr || !body->IsVisible() || !body->GetSprite() || (m != nullptr && m->IsActiveAndEnabled())) continue;
        // In its own colours: not flashing from a hit, not tinted by frost.
        if (body->GetColor() != engine::Color::White() || body->Properties().GetFloat("_FillPhase", 0.0f) != 0.0f) continue;
        out.push_back(body);
    }
    return out;
}

class FightScreenshotTest : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_{BLOOMHOLD_ASSETS_DIR, 7};  // first, so it ends last

    void SetUp() override {
        bloomhold::Singletons::ResetAll();
        previousStore_ = engine::Prefs::Install(std::make_unique<engine::MemoryPreferenceStore>());
    }
    void TearDown() override {
        player_.reset();
        runner_.reset();
        bloomhold::Singletons::ResetAll();
        engine::Prefs::Install(std::move(previousStore_));
    }

    // The game as the program starts it for a player who has been through every guide, with
    // the automatic player at the controls.
    void StartGame() {
        runner_ = std::make_unique<engine::HeadlessRunner>();
        engine::Engine& engine = runner_->engine();
        bloomhold::GuideProgress& guides = bloomhold::GuideProgress::Instance();
        guides.GuidedFight.SetValue(true);
        guides.UnlockAllGuide.SetValue(true);
        std::vector<std::int32_t> ids;
        for (const auto& [id, steps] : guides.guideSteps) ids.push_back(id);
        for (std::int32_t id : ids) guides.MarkGuideDone(id);
        bloomhold::DesktopNativeSide::Install(engine, bloomhold::DesktopNativeSettings::ForDataDir(dir_.Path()));
        (void)bloomhold::CrossAndroid::Instance();
        game_ = bloomhold::BuildGameScene(runner_->scene());
        ASSERT_TRUE(game_.battle.controller);
        player_.emplace(engine);
        player_->Attach(*game_.battle.controller);
    }

    void Frame() {
        player_->BeforeFrame();
        runner_->Step();
    }

    screenshot_test::ScratchDir dir_{"fight-shot"};
    std::unique_ptr<engine::PreferenceStore> previousStore_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
    bloomhold::GameScene game_;
    std::optional<bloomhold::AutoPlayer> player_;
};

TEST_F(FightScreenshotTest, TheFieldAZombieAndTheHeroAreDrawnWhereTheSceneHasThem) {
    StartGame();
    const engine::Scene& scene = runner_->scene();
    const auto* background = game_.battle.background.Get();
    ASSERT_NE(background, nullptr);
    // Into the first mission (its background shows), then on until a zombie stands in the
    // open beside the hero.
    const engine::SpriteRenderer* zombie = nullptr;
    std::optional<OnScreen> zombieAt;
    for (int frame = 0; frame < 60 * 300 && zombie == nullptr; ++frame) {
        Frame();
        if (!background->GetSprite() || frame % 10 != 0) continue;
        const auto cover = UiCover(scene);
        for (const auto* body : StandingZombies(scene)) {
            auto at = Locate(*body);
            if (!at) continue;
            const auto free = std::count_if(at->samples.begin(), at->samples.end(), [&](auto p) { return !Covered(cover, p); });
            if (free >= 8) {
                zombie = body;
                zombieAt = at;
                break;
            }
        }
    }
    ASSERT_NE(zombie, nullptr) << "no zombie came into the open within 300 s of play";

    const engine::GameObject* heroFigure = FindPath(*game_.battle.root, {"Gun", "MainPlayer", "Figure"});
    ASSERT_NE(heroFigure, nullptr);
    const auto* hero = heroFigure->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(hero, nullptr);
    const auto heroAt = Locate(*hero);
    ASSERT_TRUE(heroAt) << "the hero is outside every camera";

    const std::filesystem::path file = dir_ / "fight.png";
    engine::sdl::DrawCounts drawn;
    ASSERT_EQ(engine::sdl::SaveScreenshot(scene, file, 0, 0, &drawn), "");
    screenshot_test::KeepToLookAt(file, "fight.png");
    // Every sprite with a name has its picture: none is drawn as a labelled placeholder.
    EXPECT_GT(drawn.pictures, 20);
    EXPECT_EQ(drawn.labels, 0) << "the first: " << drawn.firstLabel;
    const auto cover = UiCover(scene);
    const Png png(file);
    ASSERT_TRUE(png.Loaded()) << IMG_GetError();
    EXPECT_EQ(png.Width(), engine::Screen::Width());
    EXPECT_EQ(png.Height(), engine::Screen::Height());
    EXPECT_GT(png.DistinctColours(8), 6) << "the picture is nearly blank";

    // What the scene shows without one renderer, drawn the same way.
    const auto without = [&](const engine::SpriteRenderer& renderer, const char* name) {
        auto& r = const_cast<engine::SpriteRenderer&>(renderer);
        r.SetEnabled(false);
        const std::filesystem::path other = dir_ / (std::string("without_") + name + ".png");
        EXPECT_EQ(engine::sdl::SaveScreenshot(scene, other), "");
        r.SetEnabled(true);
        return std::make_unique<Png>(other);
    };

    // The zombie's figure where its camera shows it.
    EXPECT_EQ(bloomhold::KindOf(zombie->gameObject(), zombie->GetSprite()->name), PlaceholderKind::Zombie);
    // The drawer is told the game's looks by the scene builder.
    EXPECT_NE(dynamic_cast<const bloomhold::GamePlaceholders*>(scene.engine().GetService<engine::PlaceholderGuide>()), nullptr);
    const auto noZombie = without(*zombie, "zombie");
    const auto zombieShare = ShareChanged(png, *noZombie, zombieAt->samples, cover);
    ASSERT_TRUE(zombieShare);
    EXPECT_GE(*zombieShare, 0.4) << "zombie " << zombie->gameObject().Parent()->Parent()->Name();

    // The hero in the zombies' region, through the enemy camera.
    EXPECT_EQ(heroAt->camera->gameObject().Name(), "EnemyCamera");
    const auto noHero = without(*hero, "hero");
    const auto heroShare = ShareChanged(png, *noHero, heroAt->samples, cover);
    ASSERT_TRUE(heroShare) << "the UI hides the hero";
    EXPECT_GE(*heroShare, 0.3);

    // The field's background under the main camera, wherever nothing else stands on it.
    std::vector<engine::Vec2> fieldSamples;
    const engine::Camera* main = engine::Camera::Main();
    ASSERT_NE(main, nullptr);
    for (float x = -4.5f; x <= 4.5f; x += 1.5f)
        for (float y = -7.0f; y <= 1.0f; y += 1.0f) fieldSamples.push_back(main->WorldToScreenPoint({x, y, 0}).xy());
    const auto noField = without(*background, "field");
    const auto fieldShare = ShareChanged(png, *noField, fieldSamples, cover);
    ASSERT_TRUE(fieldShare) << "the UI hides the whole field";
    EXPECT_GE(*fieldShare, 0.4);
}

}  // namespace
