/*
 * Registers the templates for pets, their bullets and their hit effects from the pet table, then
 * builds the slots the pets stand in and the borders around the zombies' picture. BuildPetScene
 * registers first, then creates the slots with their badges and auras, and hands them to
 * PetManager as arrays with one entry per slot. Bullets and borders meet through physics: a bullet
 * carries a trigger collider, and a border carries the tag that PetBullet defines.
 */
#include "battle/scene/PetScene.h"
#include "battle/scene/SceneParts.h"

#include <memory>
#include <set>
#include <string>

#include "battle/pets/Pet.h"
#include "battle/pets/PetBullet.h"
#include "battle/pets/PetHitEffect.h"
#include "battle/pets/PetManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold {

namespace {

using scene_parts::MakeSprite;
using scene_parts::Child;
using scene_parts::AddSprite;

namespace layout = pet_layout;

// Pet figures are drawn at order 0 and their shadows at -1. The aura therefore lies behind both,
// while bullets, hit effects and badges come in front of the pets in that order.
constexpr int kBulletOrder = 140;
constexpr int kHitEffectOrder = 160;
constexpr int kAuraOrder = -10;
constexpr int kBadgeOrder = 170;

// Built once and shared by all pets. Both triggers work from any state, so an upgrade can cut into
// a running "up" clip and the other way round; each clip then falls back to Idle.
std::shared_ptr<const engine::AnimatorController> PetBodyController() {
    static const auto controller = engine::AnimatorControllerBuilder("PetBody")
                                       .Clip("PetUp", 0.3f)
                                       .Clip("PetUpgrade", 0.6f)
                                       .Trigger("up")
                                       .Trigger("play")
                                       .State("Idle")
                                       .State("Up", "PetUp")
                                       .State("Upgrade", "PetUpgrade")
                                       .OnTrigger(engine::kAnyState, "Up", "up")
                                       .OnTrigger(engine::kAnyState, "Upgrade", "play")
                                       .AfterClip("Up", "Idle")
                                       .AfterClip("Upgrade", "Idle")
                                       .Build();
    return controller;
}

// The "attack" animation carries no event, unlike the hero's, so the moment of a pet's shot has to
// be timed by other means.
std::shared_ptr<const engine::SkeletonData> PetSkeleton(const std::string& name) {
    return engine::SkeletonDataBuilder(name)
        .Animation("idle", layout::kIdleSeconds)
        .Animation("attack", layout::kAttackSeconds)
        .Bone("mouth", layout::kMouthBone)
        .Build();
}

// Cuts a prefab path down to its last part, used as skeleton and sprite name. "Prefabs/Bullet"
// gives "Bullet", a name without a separator comes back whole, and a path ending in a separator
// gives an empty string.
std::string LastSegment(const std::string& path) {
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The animator sits on Body and the skeleton on its child, so whatever moves or scales Body
// carries the figure along, while the shadow and the attack effect stay with the root.
void BuildPetFigure(engine::GameObject& root, const std::shared_ptr<const engine::SkeletonData>& skeleton,
                    const std::string& name) {
    PetRefs parts;
    engine::GameObject& body = Child(root, "Body");
    body.AddComponent<engine::Animator>(PetBodyController());
    engine::GameObject& figure = Child(body, "Figure");
    parts.skeletonAnimation = &figure.AddComponent<engine::SkeletonAnimation>(skeleton);
    AddSprite(figure, name, {60.0f, 60.0f}, 0, {0.5f, 0.0f});
    parts.skeletonTr = &figure;
    engine::GameObject& shadow = Child(root, "Shadow", {0.0f, 0.02f, 0.0f});
    parts.shadow = &AddSprite(shadow, "PetShadow", {50.0f, 14.0f}, -1);
    engine::ParticleSystem::Settings burst;
    burst.duration = 0.3f;
    burst.loop = false;
    burst.startLifetime = 0.3f;
    burst.playOnAwake = false;
    // Placed at the bone's rest position, not attached to the bone, so it has to be moved together
    // with kMouthBone; using the same constant does that.
    engine::GameObject& effect = Child(root, "AttackEffect", engine::Vec3(layout::kMouthBone));
    parts.attackEffect = &effect.AddComponent<engine::ParticleSystem>(burst);
    root.AddComponent<Pet>(std::move(parts));
}

// The kinematic body without gravity is not pushed about by the physics, so the flight has to be
// driven by code. The trigger collider reports contacts without stopping the bullet.
void BuildPetBullet(engine::GameObject& root, const std::string& name) {
    AddSprite(root, name, {40.0f, 40.0f}, kBulletOrder);
    auto& body = root.AddComponent<engine::Rigidbody2D>(engine::BodyType::Kinematic);
    body.SetGravityScale(0.0f);
    root.AddComponent<engine::CircleCollider2D>(layout::kBulletRadius).SetTrigger(true);
    root.AddComponent<PetBullet>();
}

void BuildPetHitEffect(engine::GameObject& root, const std::string& name) {
    AddSprite(root, name, {80.0f, 80.0f}, kHitEffectOrder);
    root.AddComponent<PetHitEffect>();
}

// A world-space badge of `pixels` with its children made by `fill`.
engine::GameObject& AddBadge(engine::GameObject& slot, std::string name, engine::Vec3 offset, engine::Vec2 size) {
    engine::GameObject& badge = Child(slot, std::move(name), offset);
    // On a world-space canvas this size is in world units: a level badge of {0.5, 0.22} is half a
    // unit wide.
    badge.AddRectTransform().SetSizeDelta(size);
    auto& canvas = badge.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetSortingOrder(kBadgeOrder);
    return badge;
}

// The text starts empty. Callers pass the badge's own size, which centres the label on the badge.
engine::Text& AddLabel(engine::GameObject& badge, engine::Vec2 size) {
    engine::GameObject& text = badge.scene().CreateObject("Text", &badge);
    text.AddRectTransform().SetSizeDelta(size);
    auto& label = text.AddComponent<engine::Text>();
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

// The tag comes from PetBullet itself, so both sides agree on it. The box has no rigidbody and
// stays where it is put.
void AddBorder(engine::GameObject& borders, std::string name, engine::Vec2 centre, engine::Vec2 size) {
    engine::GameObject& border = Child(borders, std::move(name), engine::Vec3(centre));
    border.SetTag(PetBullet::kScreenBorderTag);
    border.AddComponent<engine::BoxCollider2D>(size);
}

// Each wall is one thickness longer than the side it closes, which fills the corners. The sides
// measure 12.2 by 11.8, so Left is 0.4 by 12.2 around (26.8, 6.1) and spans y 0.0 to 12.2, the
// outer edges of Down and Up.
void BuildScreenBorders(engine::GameObject& borders) {
    const float midX = (layout::kBorderLeftX + layout::kBorderRightX) * 0.5f;
    const float midY = (layout::kBorderUpY + layout::kBorderDownY) * 0.5f;
    const float width = layout::kBorderRightX - layout::kBorderLeftX;
    const float height = layout::kBorderUpY - layout::kBorderDownY;
    const float t = layout::kBorderThickness;
    AddBorder(borders, "Left", {layout::kBorderLeftX, midY}, {t, height + t});
    AddBorder(borders, "Right", {layout::kBorderRightX, midY}, {t, height + t});
    AddBorder(borders, "Up", {midX, layout::kBorderUpY}, {width + t, t});
    AddBorder(borders, "Down", {midX, layout::kBorderDownY}, {width + t, t});
}

}  // namespace

// An empty name in a row means that row has no such template and is skipped. Names are copied into
// the callbacks, which outlive the loop.
void RegisterPetTemplates() {
    std::set<std::string> bullets;
    std::set<std::string> effects;
    for (const auto& [id, row] : ConfigTables::Get().petInfos) {
        if (!row.prefabName.empty()) {
            const std::string name = LastSegment(row.prefabName);
            const auto skeleton = PetSkeleton(name);
            engine::Templates::Register(row.prefabName,
                                        [skeleton, name](engine::GameObject& root) { BuildPetFigure(root, skeleton, name); });
        }
        // Several pets may use the same bullet or hit effect; the sets register each path once.
        // Pet prefabs have no such check, so a repeated prefabName is registered again with the
        // later row's callback.
        if (!row.bulletPrefabName.empty() && bullets.insert(row.bulletPrefabName).second) {
            const std::string name = LastSegment(row.bulletPrefabName);
            engine::Templates::Register(row.bulletPrefabName, [name](engine::GameObject& root) { BuildPetBullet(root, name); });
        }
        if (!row.hitEffectName.empty() && effects.insert(row.hitEffectName).second) {
            const std::string name = LastSegment(row.hitEffectName);
            engine::Templates::Register(row.hitEffectName, [name](engine::GameObject& root) { BuildPetHitEffect(root, name); });
        }
    }
}

PetScene BuildPetScene(engine::GameObject& battleRoot) {
    RegisterPetTemplates();
    PetScene out;

    engine::GameObject& managerObject = Child(battleRoot, "PetManager");
    PetManagerRefs refs;
    for (int i = 0; i < kPetSlotCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Slots go down the column by 0.95: index 0 stands at y 7.35 and index 5 at 2.60. Object
        // names count from 1 while the arrays in refs count from 0, so "Slot1" belongs to index 0.
        const engine::Vec3 at = layout::kSlot1 - engine::Vec3(0.0f, layout::kSlotStep * static_cast<float>(i), 0.0f);
        engine::GameObject& slot = Child(managerObject, "Slot" + std::to_string(i + 1), at);
        refs.petPositions[index] = &slot;

        engine::GameObject& level = AddBadge(slot, "Level", layout::kLevelBadgeOffset, {0.5f, 0.22f});
        AddLabel(level, {0.5f, 0.22f});
        level.SetActive(false);
        refs.petShowLevels[index] = &level;

        engine::GameObject& timer = AddBadge(slot, "Timer", layout::kTimerBadgeOffset, {0.6f, 0.2f});
        // The image is created before the label, which makes it the earlier sibling and keeps the
        // seconds readable on top of the fill.
        engine::GameObject& image = timer.scene().CreateObject("Image", &timer);
        image.AddRectTransform().SetSizeDelta({0.6f, 0.2f});
        auto& fill = image.AddComponent<engine::Image>();
        fill.SetType(engine::ImageType::Filled);
        fill.SetFillMethod(engine::FillMethod::Horizontal);
        AddLabel(timer, {0.6f, 0.2f});
        timer.SetActive(false);
        refs.petShowTimes[index] = &timer;

        // The aura is raised by 0.3 to sit behind the pet's body, not at its feet, and like the
        // badges it starts hidden.
        engine::GameObject& aura = Child(slot, "Aura", {0.0f, 0.3f, 0.0f});
        AddSprite(aura, "PetSpeedUpAura", {90.0f, 90.0f}, kAuraOrder);
        aura.SetActive(false);
        refs.speedUpEffects[index] = &aura;
    }
    // Added after the loop, when the arrays in refs are filled for each slot.
    out.manager = &managerObject.AddComponent<PetManager>(std::move(refs));

    // The borders hang under the battle root, not under the manager, so moving the slots leaves
    // them in place.
    engine::GameObject& borders = Child(battleRoot, "ScreenBorders");
    BuildScreenBorders(borders);
    out.screenBorders = &borders;
    return out;
}

}  // namespace bloomhold
