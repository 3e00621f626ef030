#pragma once
// Drawing a reward on the quest rows, the daily cells, the wheel's slots and the ad store:
// a currency as its "Atlas/Reward" sprite, a pet as its picture with the rarity colours of
// its star and its first `star` star marks. Every reference may be empty.

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace bloomhold {

struct PetInfo;

namespace reward_views {

// "coin" -> "Coin": the reward atlas names its sprites after the type.
void ShowCurrencyIcon(const engine::Ref<engine::Image>& icon, std::string_view rewardType);
// The pet's sprite; mask and borders take the colours of its star; stars[i] on for i < star.
void ShowPet(const PetInfo& pet, const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Image>& mask,
             const std::vector<engine::Ref<engine::Image>>& borders,
             const std::vector<engine::Ref<engine::GameObject>>& stars);
// The PetInfo row of `petId` (decimal text accepted), or nullptr (logged, naming `where`).
const PetInfo* FindPet(std::string_view petIdText, std::string_view where);

}  // namespace reward_views
}  // namespace bloomhold
