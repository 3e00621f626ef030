// Every sprite name the game uses resolves to a picture: the names of the sprite manifests
// (atlases and single sprites), the picture names of the tables, and every sprite of the whole
// game scene with its windows and of every registered template. A name resolves when it has
// its own picture file or drawn art (assets/Art/art.json); the few drawn by the placeholder
// on purpose are listed below with the reason. The failure lists what does not resolve.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scene/GameScene.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/render/ArtIndex.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/core/Singleton.h"
#include "support/ProcessGuard.h"

namespace {

namespace fs = std::filesystem;

// Names drawn by the placeholder on purpose, each with its reason (none at present). Masks
// (SpriteMask) are never drawn, so their sprites ("GroundMask", "FieldMask") are not swept.
// A new sprite name gets its art in tools/gen_art.py; list it here only when a placeholder is
// what the player should see, and say why.
const std::map<std::string, std::string> kDrawnByFallback = {
};

// Where each name was met, for the failure message.
using Sightings = std::map<std::string, std::set<std::string>>;

void FromManifests(const fs::path& assets, Sightings& out) {
    for (const char* folder : {"Atlas", "Textures"}) {
        if (!fs::exists(assets / folder)) continue;
        for (const auto& file : fs::recursive_directory_iterator(assets / folder)) {
            if (file.path().extension() != ".json") continue;
            const std::string game = fs::relative(file.path(), assets).replace_extension().generic_string();
            const auto json = nlohmann::json::parse(std::ifstream(file.path()), nullptr, false);
            if (json.is_object() && json.contains("sprites")) {
                if (const auto atlas = engine::SpriteAtlas::Load(game))
                    for (const std::string& name : atlas->Names()) out[name].insert(game);
            } else if (const auto sprite = engine::Sprite::Load(game)) {
                out[sprite->name].insert(game);
            }
        }
    }
}

// Every text of a table column that names a sprite ("spriteName", "skillLockSpriteName1"...).
void FromTables(const fs::path& assets, Sightings& out) {
    for (const auto& file : fs::directory_iterator(assets / "Jsons")) {
        if (file.path().extension() != ".json") continue;
        const auto json = nlohmann::json::parse(std::ifstream(file.path()), nullptr, false);
        if (!json.is_object() || !json.contains("data") || !json["data"].is_array()) continue;
        for (const auto& row : json["data"]) {
            if (!row.is_object()) continue;
            for (const auto& [key, value] : row.items()) {
                std::string lower = key;
                std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
                if (lower.find("spritename") == std::string::npos || !value.is_string() || value.get<std::string>().empty()) continue;
                out[value.get<std::string>()].insert("Jsons/" + file.path().stem().string() + " " + key);
            }
        }
    }
}

void FromObjects(const engine::GameObject& root, const std::string& where, Sightings& out) {
    for (const auto* r : root.GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (r->GetSprite()) out[r->GetSprite()->name].insert(where);
    for (const auto* i : root.GetComponentsInChildren<engine::Image>(true))
        if (i->GetSprite()) out[i->GetSprite()->name].insert(where);
}

class SpriteNamesTest : public ::testing::Test {
protected:
    process_test::ProcessGuard guard_{BLOOMHOLD_ASSETS_DIR, 3};  // first, so it ends last

    void SetUp() override {
        bloomhold::Singletons::ResetAll();
    }
    void TearDown() override {
        bloomhold::Singletons::ResetAll();
    }

    engine::ScopedMemoryPrefs prefs;

};

TEST_F(SpriteNamesTest, EveryNamedSpriteHasAPictureOrIsAListedFallback) {
    const fs::path assets = BLOOMHOLD_ASSETS_DIR;
    Sightings seen;
    FromManifests(assets, seen);
    FromTables(assets, seen);
    {
        engine::HeadlessRunner runner;
        (void)bloomhold::BuildGameScene(runner.scene());
        runner.Step(3);
        for (const engine::GameObject* root : runner.scene().Roots()) FromObjects(*root, "scene " + root->Name(), seen);
        // Every template once, below a parent that stays inactive so none of them starts.
        engine::GameObject& shelf = runner.scene().CreateObject("TemplateShelf");
        shelf.SetActive(false);
        for (const std::string& path : engine::Templates::Paths())
            if (engine::GameObject* copy = engine::Instantiate(path, &shelf)) FromObjects(*copy, "template " + path, seen);
    }

    const engine::ArtIndex art = engine::ArtIndex::Load();
    ASSERT_FALSE(art.Entries().empty());
    std::vector<std::string> unresolved, listedButDrawn;
    for (const auto& [name, where] : seen) {
        const bool drawn = art.Find(name) != nullptr;
        const bool listed = kDrawnByFallback.contains(name);
        if (drawn && listed) listedButDrawn.push_back(name);
        if (drawn || listed) continue;
        std::string line = name + " (";
        int shown = 0;
        for (const std::string& w : where)
            if (shown++ < 2) line += (shown > 1 ? ", " : "") + w;
        unresolved.push_back(line + (where.size() > 2 ? ", ...)" : ")"));
    }
    EXPECT_GT(seen.size(), 150u) << "the sweep found too few names to mean anything";
    // It meets names from each source: a manifest, a table, the scene and a template.
    for (const char* name : {"player01", "petskill_PetDamagePlus_1_lock", "Shambler", "PetBullet01", "EnemyDie", "bg01"})
        EXPECT_TRUE(seen.contains(name)) << name;
    std::string list;
    for (const std::string& u : unresolved) list += "\n  " + u;
    EXPECT_TRUE(unresolved.empty()) << unresolved.size() << " sprite names resolve to no picture:" << list;
    EXPECT_TRUE(listedButDrawn.empty()) << "drawn now, remove from kDrawnByFallback: " << ::testing::PrintToString(listedButDrawn);
    // The art's own files are all there.
    for (const engine::ArtEntry& entry : art.Entries())
        EXPECT_TRUE(engine::TextAssets::Resolve(entry.file).has_value()) << entry.name << ": " << entry.file;
}

}  // namespace
