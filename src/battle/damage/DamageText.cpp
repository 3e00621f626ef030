/*
 * Fills a pooled damage number for one hit and hides it again. Show activates the object, then
 * writes text, sorting order and colours over whatever the previous use left; Release only
 * deactivates it, so those values remain until the next Show.
 */
#include "battle/damage/DamageText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/bignum/BigNumberUtil.h"

namespace bloomhold {

namespace {

// Outlines take a 32-bit colour: the channels are rounded to bytes.
engine::Color As32Bit(engine::Color c) { return engine::Color::FromRgba32(c.ToRgba32()); }

}  // namespace

void DamageText::Show(std::string_view amount, DamageType damageType, int sortingOrder) {
    gameObject().SetActive(true);
    engine::Text* label = refs_.damageTxt.Get();
    if (label != nullptr) label->SetText("-" + BigNumberUtil::ToUnitString(amount));
    // Set before the early return below, so a number without a label still gets its sorting order.
    if (engine::Canvas* own = refs_.canvas.Get()) own->SetSortingOrder(sortingOrder);
    if (label == nullptr) return;
    // Text and outline colours are set in pairs; a new kind needs both, or it keeps one from the
    // number's previous use.
    switch (damageType) {
        case DamageType::Normal:
            label->SetColor(refs_.normalColor);
            label->SetOutlineColor(As32Bit(refs_.normalOutlineColor));
            break;
        case DamageType::Poison:
            label->SetColor(refs_.poisonColor);
            label->SetOutlineColor(As32Bit(refs_.poisonOutlineColor));
            break;
        case DamageType::Fire:
            label->SetColor(refs_.fireColor);
            label->SetOutlineColor(As32Bit(refs_.fireOutlineColor));
            break;
        case DamageType::Frost:
            label->SetColor(refs_.frostColor);
            label->SetOutlineColor(As32Bit(refs_.frostOutlineColor));
            break;
        default:
            break;  // no colours of its own: the previous ones stay
    }
}

void DamageText::Release() { gameObject().SetActive(false); }

}  // namespace bloomhold
