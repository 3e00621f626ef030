/*
 * Fills existing images and star marks from reward data and looks up the pet row that ShowPet
 * needs. Callers with a pet id as text go through FindPet first and call ShowPet only on a
 * non-null result.
 */
#include "meta/common/RewardViews.h"

#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/AtlasUtil.h"
#include "foundation/prefs/PrefText.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold::reward_views {
namespace {

void SetColour(const engine::Ref<engine::Image>& image, engine::Color colour) {
    if (engine::Image* i = image.Get()) i->SetColor(colour);
}

}  // namespace

void ShowCurrencyIcon(const engine::Ref<engine::Image>& icon, std::string_view rewardType) {
    engine::Image* image = icon.Get();
    if (image == nullptr) return;
    std::string sprite(rewardType);
    // toupper is undefined for negative char values, hence the unsigned char cast. Only the first
    // letter changes: "star" asks for "Star".
    if (!sprite.empty()) sprite.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(sprite.front())));
    image->SetSprite(AtlasUtil::GetSprite("Atlas/Reward", sprite));
}

void ShowPet(const PetInfo& pet, const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Image>& mask,
             const std::vector<engine::Ref<engine::Image>>& borders,
             const std::vector<engine::Ref<engine::GameObject>>& stars) {
    if (engine::Image* i = icon.Get()) i->SetSprite(AtlasUtil::GetSprite(pet.atlasName, pet.spriteName));
    // A negative star counts as rarity 0 for the colours. A star beyond the table leaves mask and
    // borders as they were. Both colour tables share this index, so they must cover the same
    // rarities.
    const std::size_t rarity = pet.star < 0 ? 0 : static_cast<std::size_t>(pet.star);
    if (rarity < PetCollection::rarityColors.size()) {
        SetColour(mask, PetCollection::rarityColors[rarity]);
        for (const auto& border : borders) SetColour(border, PetCollection::rarityBorderColors[rarity]);
    }
    // The comparison is signed, so a negative star turns all marks off. With star 2 and four
    // marks, the first two are on.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (engine::GameObject* star = stars[i].Get()) star->SetActive(static_cast<std::int32_t>(i) < pet.star);
}

const PetInfo* FindPet(std::string_view petIdText, std::string_view where) {
    const auto id = preftext::ParseInt32(petIdText);
    const PetInfo* pet = id ? ConfigTables::Get().petInfos.Find(*id) : nullptr;
    if (pet == nullptr) Dbg::LogErrorFormat("{0}: \"{1}\" is no PetInfo id; the pet is not shown", where, std::string(petIdText));
    return pet;
}

}  // namespace bloomhold::reward_views
