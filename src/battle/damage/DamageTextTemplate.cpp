/*
 * Builds a damage number's objects in code and registers that builder under the template path. The
 * root carries the canvas, the fade group and both driving components; a child carries the text.
 * The manager's pool spawns copies of it and takes the clip's length as its return delay.
 */
#include "battle/damage/DamageTextTemplate.h"

#include "battle/damage/DamageText.h"
#include "battle/damage/DamageTextRise.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace bloomhold {

namespace {

// Feeds both the clip and the rise, because a shorter clip would send a number back to the pool
// before its fade ends.
constexpr float kShowSeconds = 0.8f;

}  // namespace

engine::AnimationClip DamageTextClip() { return {"DamageTextRise", kShowSeconds, false, {}}; }

void RegisterDamageTextTemplate() {
    engine::Templates::Register(kDamageTextTemplate, [](engine::GameObject& root) {
        root.AddRectTransform().SetSizeDelta({3.0f, 1.0f});
        auto& canvas = root.AddComponent<engine::Canvas>();
        canvas.SetRenderMode(engine::RenderMode::WorldSpace);
        canvas.SetOverrideSorting(true);
        auto& group = root.AddComponent<engine::CanvasGroup>();

        engine::GameObject& labelObject = engine::CreateObject("Text", &root);
        labelObject.AddRectTransform().SetSizeDelta({3.0f, 1.0f});
        auto& label = labelObject.AddComponent<engine::Text>();
        label.SetAlignment(engine::TextAnchor::MiddleCenter);
        label.SetFontSize(36);
        label.SetOutlineWidth(2.0f);
        label.SetRaycastTarget(false);

        DamageTextRefs parts;
        parts.damageTxt = &label;
        parts.canvas = &canvas;
        root.AddComponent<DamageText>(parts);
        // The rise moves the child, so the root stays where the hit placed it. Fading begins at
        // 0.6 * 0.8 = 0.48 s.
        root.AddComponent<DamageTextRise>(DamageTextRiseRefs{&labelObject, &group, kShowSeconds, 1.2f, 0.6f});
    });
}

}  // namespace bloomhold
