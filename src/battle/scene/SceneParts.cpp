/*
 * Builds the pieces that scene builders assemble: a child object under a parent, and a renderer
 * whose sprite carries a name, a size and a pivot. AddSprite gets its sprite from MakeSprite, and
 * the object it decorates can come from Child.
 */
#include "battle/scene/SceneParts.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace bloomhold::scene_parts {

engine::SpritePtr MakeSprite(std::string name, engine::Vec2 pixels, engine::Vec2 pivot) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::move(name);
    sprite->size = pixels;
    sprite->pivot = pivot;
    return sprite;
}

engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::Vec3 local) {
    // Created through the parent's own scene, so parent and child cannot end up in different
    // scenes.
    engine::GameObject& child = parent.scene().CreateObject(std::move(name), &parent);
    child.transform().SetLocalPosition(local);
    return child;
}

engine::SpriteRenderer& AddSprite(engine::GameObject& object, std::string name, engine::Vec2 pixels, int order,
                                  engine::Vec2 pivot) {
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(MakeSprite(std::move(name), pixels, pivot));
    sprite.SetSortingOrder(order);
    return sprite;
}

}  // namespace bloomhold::scene_parts
