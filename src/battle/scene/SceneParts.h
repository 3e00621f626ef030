#pragma once
// Small helpers the battle's scene builders share: named children and placeholder sprites.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace bloomhold::scene_parts {

// A sprite of `pixels` size with its pivot; no picture (drawn as a placeholder by name).
engine::SpritePtr MakeSprite(std::string name, engine::Vec2 pixels, engine::Vec2 pivot = {0.5f, 0.5f});
// A child of `parent` at a local position.
engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::Vec3 local = {});
// A sprite renderer with a placeholder sprite at a sorting order.
engine::SpriteRenderer& AddSprite(engine::GameObject& object, std::string name, engine::Vec2 pixels, int order,
                                  engine::Vec2 pivot = {0.5f, 0.5f});

}  // namespace bloomhold::scene_parts
