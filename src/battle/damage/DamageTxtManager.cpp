#include "battle/damage/DamageTxtManager.h"

#include <string>

#include "battle/damage/DamageTextTemplate.h"
#include "battle/util/ProfileScope.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "foundation/pools/ResourceLoader.h"

namespace bloomhold {

void DamageTxtManager::Init() {
    SingletonComponent<DamageTxtManager>::Init();
    if (Instance().Get() != this) return;  // a second manager stays idle
    if (clip.name.empty()) clip = DamageTextClip();  // a scene may set its own
    textPool.creator = [] {
        if (!engine::Templates::Has(kDamageTextTemplate)) RegisterDamageTextTemplate();
        return ResourceLoader::Spawn<DamageText>(kDamageTextTemplate, true, nullptr);
    };
}

void DamageTxtManager::ShowDamage(std::string_view amount, engine::Vec3 position, int sortingOrder,
                                  DamageType damageType) {
    ProfileScope sample("DamageTxtManager:ShowDamage");
    DamageText* text = textPool.Get();
    if (text == nullptr) return;  // the pool logged why
    text->transform().SetPosition(position);
    // The way back is booked before the text is written, so a number whose text fails still returns.
    StartRoutine(ReturnAfterClip(engine::Ref<DamageText>(text), clip.length));
    text->Show(amount, damageType, sortingOrder);
}

engine::Routine DamageTxtManager::ReturnAfterClip(engine::Ref<DamageText> text, float seconds) {
    co_await engine::WaitSeconds(seconds);
    DamageText* number = text.Get();
    if (number == nullptr) co_return;  // destroyed meanwhile (the scene is going)
    textPool.Release(number);
    number->Release();
}

}  // namespace bloomhold
