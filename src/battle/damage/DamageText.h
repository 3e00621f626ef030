#pragma once
// One floating damage number: "-" and the hit's unit text ("-1.50K"), drawn on its own canvas
// at the sorting order it is given, in the text and outline colours of the damage's kind.
// A kind without colours of its own leaves the colours the number had before (numbers are
// pooled). Shown and taken back only by DamageTxtManager.

#include <string_view>

#include "battle/enemy/DamageType.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace bloomhold {

// The parts of the number's object template, set by its builder.
struct DamageTextRefs {
    engine::Ref<engine::Text> damageTxt;
    engine::Ref<engine::Canvas> canvas;
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color poisonColor{0.55f, 1.0f, 0.3f, 1.0f};
    engine::Color fireColor{1.0f, 0.6f, 0.15f, 1.0f};
    engine::Color frostColor{0.55f, 0.85f, 1.0f, 1.0f};
    engine::Color normalOutlineColor{0.25f, 0.1f, 0.05f, 1.0f};
    engine::Color poisonOutlineColor{0.1f, 0.3f, 0.05f, 1.0f};
    engine::Color fireOutlineColor{0.45f, 0.1f, 0.0f, 1.0f};
    engine::Color frostOutlineColor{0.05f, 0.2f, 0.45f, 1.0f};
};

class DamageText : public CachedComponent {
public:
    DamageText() = default;
    explicit DamageText(DamageTextRefs refs) : refs_(std::move(refs)) {}

    // Activates the number and writes `amount` (a big number as decimal text) in the kind's colours.
    void Show(std::string_view amount, DamageType damageType, int sortingOrder);
    // Deactivates the number.
    void Release();

    const DamageTextRefs& Parts() const { return refs_; }

private:
    DamageTextRefs refs_;
};

}  // namespace bloomhold
