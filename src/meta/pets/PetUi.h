#pragma once
// Small helpers shared by the pet screens: the number texts they show and the null-safe
// pieces of a pet's look (its picture, rarity colours and star marks).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace bloomhold::pet_ui {

// Two decimals, half away from zero ("12.35").
std::string F2(float value);
// Up to seven significant digits without trailing zeros ("15", "0.25").
std::string DefaultNumber(float value);

// The sprite of an atlas on an image (nothing when the image is gone).
void SetSprite(const engine::Ref<engine::Image>& image, std::string_view atlas, std::string_view sprite);
// The pet's rarity colours (PetCollection::rarityColors / rarityBorderColors by its star count).
void SetRarityColour(const engine::Ref<engine::Image>& image, std::int32_t star, bool border);
// The first `star` marks shown, the rest hidden.
void ShowStars(const std::vector<engine::Ref<engine::GameObject>>& marks, std::int32_t star);
// Whether the button's object is shown.
bool IsShown(const engine::Ref<engine::Button>& button);

// fill = current / needed, 1 when the needed amount is not positive (a level table that
// gives two skills the same unlock level must not divide by zero).
float Fill(float current, float needed);

}  // namespace bloomhold::pet_ui
