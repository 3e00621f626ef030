/*
 * Builds the scene objects behind the currency fly-ins and wires them together. The icon template
 * is registered under a name, and the burst settings carry that same name, so icons are made from
 * it later, when a burst runs. The manager gets its references at construction, which is why the
 * burst builder and the highlights are created before it.
 */
#include "battle/fly/FlyInScene.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/fly/SpawnMoney.h"
#include "battle/fly/SpawnMoneyManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace bloomhold {

namespace {

constexpr int kIconOrder = 400;
constexpr int kCoinFrames = 6;

engine::SpritePtr PlainSprite(std::string name, engine::Vec2 size) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::move(name);
    sprite->size = size;
    return sprite;
}

// Makes an inactive highlight that draws 10 sorting steps above the flying icons. It stays hidden
// until SpawnMoneyManager::ShowEffect switches it on.
engine::GameObject& Highlight(engine::GameObject& parent, std::string name, engine::Vec3 at) {
    engine::GameObject& object = parent.scene().CreateObject(name, &parent);
    object.transform().SetPosition(at);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    // The name is moved only here because CreateObject above still needed it.
    renderer.SetSprite(PlainSprite(std::move(name), {260.0f, 110.0f}));
    renderer.SetSortingOrder(kIconOrder + 10);
    object.SetActive(false);
    return object;
}

}  // namespace

void RegisterFlyInTemplates() {
    engine::Templates::Register(kCoinIconTemplate, [](engine::GameObject& root) {
        auto& renderer = root.AddComponent<engine::SpriteRenderer>();
        renderer.SetSortingOrder(kIconOrder);
        std::vector<engine::SpritePtr> frames;
        for (int i = 0; i < kCoinFrames; ++i) frames.push_back(PlainSprite("coin_" + std::to_string(i), {64.0f, 64.0f}));
        renderer.SetSprite(frames.front());
        // The component gets a reference to the renderer on the same icon, so the two share one
        // object. The frames are moved last, after frames.front() has been read.
        root.AddComponent<SpawnChildUpdata>(engine::Ref<engine::SpriteRenderer>(&renderer), std::move(frames));
    });
}

engine::Ref<SpawnMoneyManager> BuildFlyIns(engine::GameObject& parent, engine::Ref<engine::GameObject> coinCounter,
                                           engine::Vec3 coinPoint, engine::Vec3 diamondPoint, engine::Vec3 starPoint) {
    RegisterFlyInTemplates();
    engine::GameObject& object = parent.scene().CreateObject("SpawnMoneyManager", &parent);
    // Only the template name is set. The other settings keep their defaults, so isDrop is false
    // and the icons scatter without falling or bouncing.
    SpawnMoneySettings settings;
    settings.prefab = kCoinIconTemplate;
    SpawnMoneyManagerRefs refs;
    refs.from = &object.AddComponent<SpawnMoney>(std::move(settings));
    refs.to = std::move(coinCounter);
    refs.objCoin = &Highlight(parent, "CoinHighlight", coinPoint);
    refs.objSun = &Highlight(parent, "DiamondHighlight", diamondPoint);
    refs.objStar = &Highlight(parent, "StarHighlight", starPoint);
    return &object.AddComponent<SpawnMoneyManager>(std::move(refs));
}

}  // namespace bloomhold
