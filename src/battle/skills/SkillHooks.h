#pragma once
// The calls the skills, the emotion bubbles and the currency fly-ins make into parts of the
// battle that are built beside them: the hero figure (clones, mouth), the drops (coins, the red
// glow of the beans) and the pets (the speed-up aura). Each is an event the owning class
// subscribes to with itself as owner; with nothing subscribed a call does nothing. Queries hand
// an answer slot to the listeners and read as "none" unanswered.
// The beans of the FillBullet skill go through BattleHooks::createBullets, the drop manager's
// CreateBullets. Main thread only; plain singleton, fresh with each engine.

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "foundation/core/Singleton.h"

namespace bloomhold {

class SkillHooks final : public Singleton<SkillHooks> {
public:
    // ---- Hero (Gun).
    engine::Event<> gunReplication;        // Gun.Replication: the two clone figures take over
    engine::Event<> gunCancelReplication;  // Gun.CancelReplication
    // Gun.MouthBonePos: the active figure's mouth in world space.
    engine::Event<std::optional<engine::Vec3>&> mouthBonePos;

    // ---- Drops (DropableManager and the bean spawner).
    engine::Event<const std::string&> createCoins;  // CreateCoins(total)
    engine::Event<> createRedEffect;                // CheckCreateRedEffect: red beans glow
    engine::Event<> destroyRedEffect;               // CheckDestroyRedEffect

    // ---- Pets (PetManager).
    engine::Event<> petSpeedUp;        // PetManager.SpeedUp: the pets' speed-up aura
    engine::Event<> petCancelSpeedUp;  // PetManager.CancelSpeedUp

    // The mouth position, or nothing when no hero answers.
    std::optional<engine::Vec3> MouthBonePos() {
        std::optional<engine::Vec3> answer;
        mouthBonePos.Raise(answer);
        return answer;
    }
};

}  // namespace bloomhold
