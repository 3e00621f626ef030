#pragma once
// The calls the battle spine makes into parts of the game that sit above it (the tutorial,
// quests, the rating prompt) or that are built beside it (drops, pets, skills, emotions,
// damage numbers, currency fly-ins, video boosts). The tutorial and the quests are installed
// seams; the rest are events: the owning class subscribes with itself as owner, and the engine drops the
// subscription when it is destroyed. With nothing subscribed a call does nothing, except
// where noted below.
// Queries hand an answer slot to the listeners (the StoreHooks pattern); unanswered they
// read as "no".
// Main thread only; plain singleton, fresh with each engine.

#include <cstdint>
#include <functional>
#include <string>

#include "battle/enemy/DamageType.h"
#include "battle/hooks/IBattleQuests.h"
#include "battle/hooks/IGuideTriggers.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "foundation/core/Seam.h"
#include "foundation/core/Singleton.h"
#include "foundation/session/RewardData.h"

namespace engine {
class GameObject;
}

namespace bloomhold {

class BattleHooks final : public Singleton<BattleHooks> {
public:
    // ---- Tutorial (GuideManager), installed by the guide scene's builder.
    Seam<IGuideTriggers> guide;
    // GuideManager.OnGuideBegin: a guide step begins (the fight touch lets go of a press).
    engine::Event<> guideBegin;

    // ---- Quests (QuestManager), installed by the meta scene's builder.
    Seam<IBattleQuests> quests;

    // ---- Rating prompt (RateWindow).
    engine::Event<std::int32_t, bool&> rateCanShow;  // position, answer
    engine::Event<std::int32_t> rateSetPosition;     // RateWindow.ratePos

    // ---- Drops (DropableManager).
    engine::Event<std::int32_t> createBullets;  // reward beans of a cleared mission
    engine::Event<> randomCreateOneBullet;      // a refused hit gives its bean back
    engine::Event<const RewardData&, engine::Vec3> createBox;
    engine::Event<const RewardData&, engine::Vec3> createPetCage;

    // ---- Pets (PetManager).
    engine::Event<> destroyAllPets;
    engine::Event<bool> destroyAllTempPets;
    engine::Event<> hideAllPets;
    // LoadPet(petId): the pet's figure object in `figure` (left null when nobody answers).
    engine::Event<std::int32_t, engine::GameObject*&> loadPet;

    // ---- Skills, emotions, boosts.
    engine::Event<float> playBossStopAni;  // SkillManager.PlayBossStopAni(seconds)
    engine::Event<> showStrive;            // EmotionManager.ShowStrive
    engine::Event<> showStrong;            // EmotionManager.ShowStrong (the hero levelled up)
    engine::Event<> showLike;              // EmotionManager.ShowLike (a box or cage dropped)
    engine::Event<> emotionPassMission;    // EmotionManager.PassMission
    engine::Event<> videoCoinRateReloadMission;  // WatchVideoAddCoinRateManager.ReloadMission

    // ---- Effects.
    // DamageTxtManager.ShowDamage(amount, position, sorting order, damage type).
    engine::Event<const std::string&, engine::Vec3, std::int32_t, DamageType> showDamage;
    // SpawnMoneyManager.SpawnCoin(position, onArrive): a listener that starts the flight sets
    // `taken` and calls onArrive when it lands.
    engine::Event<engine::Vec3, const std::function<void()>&, bool&> spawnCoin;

    // ---- Answers and calls with a fallback.
    // The tutorial's CheckTrigger (false while nobody answers) and CheckResumeGuide.
    bool CheckGuideTrigger(const std::string& name, std::int32_t value);
    void CheckGuideResume();
    // Whether a guide step runs (rises and walks hold then): the platform hooks' one guide seam.
    bool IsGuiding() const;
    bool CanShowRateWindow(std::int32_t position);
    engine::GameObject* LoadPet(std::int32_t petId);
    // Without a fly-in effect the coins arrive at once, so no reward is lost.
    void SpawnCoin(engine::Vec3 position, const std::function<void()>& onArrive);
};

}  // namespace bloomhold
