/*
 * Turns pet numbers into label text and applies a pet's picture, rarity colours and stars to the
 * UI, doing nothing for a reference whose object is gone.
 */
#include "meta/pets/PetUi.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/pools/AtlasUtil.h"
#include "foundation/stores/PetCollection.h"

namespace bloomhold::pet_ui {

// Rounding to whole hundredths first settles exact ties: 0.125 becomes 12.5, then 13, then "0.13",
// where "%.2f" alone may print "0.12".
std::string F2(float value) {
    const double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.2f", rounded);
    return buffer.data();
}

// Seven digits hide the float's binary tail, so 0.1f gives "0.1"; from 10000000 on the text turns
// into exponent form, "1e+07".
std::string DefaultNumber(float value) {
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.7g", static_cast<double>(value));
    return buffer.data();
}

void SetSprite(const engine::Ref<engine::Image>& image, std::string_view atlas, std::string_view sprite) {
    if (engine::Image* i = image.Get()) i->SetSprite(AtlasUtil::GetSprite(atlas, sprite));
}

void SetRarityColour(const engine::Ref<engine::Image>& image, std::int32_t star, bool border) {
    engine::Image* i = image.Get();
    // Both tables are indexed under this one check, so rarityBorderColors needs at least as many
    // entries as rarityColors.
    if (i == nullptr || star < 0 || static_cast<std::size_t>(star) >= PetCollection::rarityColors.size()) return;
    const engine::Color c = border ? PetCollection::rarityBorderColors[static_cast<std::size_t>(star)]
                             : PetCollection::rarityColors[static_cast<std::size_t>(star)];
    i->SetColor(c);
}

void ShowStars(const std::vector<engine::Ref<engine::GameObject>>& marks, std::int32_t star) {
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (engine::GameObject* mark = marks[i].Get()) mark->SetActive(static_cast<std::int32_t>(i) < star);
}

bool IsShown(const engine::Ref<engine::Button>& button) {
    const engine::Button* b = button.Get();
    return b != nullptr && b->gameObject().ActiveSelf();
}

float Fill(float current, float needed) {
    // The negated test also catches NaN. The quotient isn't clamped: 15 of 10 gives 1.5.
    if (!(needed > 0.0f)) return 1.0f;
    return current / needed;
}

}  // namespace bloomhold::pet_ui
