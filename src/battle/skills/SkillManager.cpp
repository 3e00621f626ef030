/*
 * Carries out skill effects by switching on the effect type, and takes them back with a mirrored
 * switch. Calls by name are parsed first; Apply and UnApply take the type directly and skip the
 * red glow and pet speed-up that the player calls add. Most cases change running totals in
 * GameSession, so an Apply has to be paired with an UnApply of the same value. The boss stop runs
 * over many frames: a countdown routine, an animation routine and a delayed call share
 * bossStopLeftTime_ and bossStopPlaying_, and EndBossStop brings them back to rest.
 */
#include "battle/skills/SkillManager.h"

#include <cmath>
#include <string>

#include "UIFrameWork/scene/NullSafe.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/skills/DamageSkill.h"
#include "battle/skills/PercentageDamage.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/ResourceLoader.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/SkillBook.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/time/TimeController.h"

namespace bloomhold {

namespace {

using null_safe::SetShown;

// An unknown name comes back as an empty optional, which the callers turn into a false return
// before any state is touched.
std::optional<SkillEffectType> ParseOrLog(std::string_view typeName) {
    std::optional<SkillEffectType> type = ParseSkillEffectType(typeName);
    if (!type) Dbg::LogErrorFormat("SkillManager: no skill effect named \"{0}\"; nothing applied", std::string(typeName));
    return type;
}

// The per-pet entry, created at 0 first; none without a pet id.
float* PetEntry(std::unordered_map<std::int32_t, float>& byId, std::int32_t petId, SkillEffectType type) {
    // Every negative id counts as missing, not just kNoPet, so no entry is made under a negative
    // key.
    if (petId < 0) {
        Dbg::LogErrorFormat("SkillManager: {0} needs a pet id; nothing changed", SkillEffectTypeText(type));
        return nullptr;
    }
    // try_emplace keeps an existing total and inserts 0 only for a new pet, so a removal that
    // comes first also has an entry to work on: 0 less 0.2 leaves -0.2. The pointer leads into the
    // map itself, so the caller's += or -= changes the stored total.
    return &byId.try_emplace(petId, 0.0f).first->second;
}

}  // namespace

// The follow-ups come after Apply, so the drops and the pets are called when the new total is
// already in GameSession. True means that the name was known, not that something changed: a
// per-pet effect without a pet id is logged and still returns true.
bool SkillManager::ApplyPlayerSkill(std::string_view typeName, float value, engine::Vec2 position, std::int32_t petId) {
    const std::optional<SkillEffectType> type = ParseOrLog(typeName);
    if (!type) return false;
    Apply(*type, value, position, petId);
    if (*type == SkillEffectType::CriticalDamagePlus)
        if (ISkillDrops* drops = refs_.skillDrops.Get()) drops->CheckCreateRedEffect();
    if (*type == SkillEffectType::PetAttackSpeedPlus)
        if (IPetSpeedUp* pets = refs_.petSpeedUp.Get()) pets->SpeedUp();
    return true;
}

// Both value and petId must repeat those of the matching ApplyPlayerSkill, because nothing about a
// running skill is stored here. The total is lowered before the drops or pets are told, so a check
// they make against GameSession sees the state without this skill.
bool SkillManager::UnApplyPlayerSkill(std::string_view typeName, float value, std::int32_t petId) {
    const std::optional<SkillEffectType> type = ParseOrLog(typeName);
    if (!type) return false;
    UnApply(*type, value, petId);
    if (*type == SkillEffectType::CriticalDamagePlus)
        if (ISkillDrops* drops = refs_.skillDrops.Get()) drops->CheckDestroyRedEffect();
    if (*type == SkillEffectType::PetAttackSpeedPlus)
        if (IPetSpeedUp* pets = refs_.petSpeedUp.Get()) pets->CancelSpeedUp();
    return true;
}

// Removal by negated value works for the cases that add: 0.3 and later -0.3 bring the total back
// to its start, up to float rounding.
bool SkillManager::ApplyPetSkill(std::string_view typeName, float value, engine::Vec2 position, std::int32_t petId) {
    const std::optional<SkillEffectType> type = ParseOrLog(typeName);
    if (!type) return false;
    Apply(*type, value, position, petId);
    return true;
}

void SkillManager::Apply(SkillEffectType type, float value, engine::Vec2 position, std::int32_t petId) {
    GameSession& s = GameSession::Instance();
    switch (type) {
        case SkillEffectType::GlobalDamagePlus: s.globalDamagePlus += value; break;
        case SkillEffectType::PlayerDamagePlus: s.playerDamagePlus += value; break;
        case SkillEffectType::PetDamagePlus: s.petDamagePlus += value; break;
        case SkillEffectType::PetDamagePlusDic:
            if (float* entry = PetEntry(s.petDamagePlusById, petId, type)) *entry += value;
            break;
        case SkillEffectType::PetAttackSpeedPlus: s.petAttackSpeedPlus += value; break;
        case SkillEffectType::PetAttackSpeedPlusDic:
            if (float* entry = PetEntry(s.petAttackSpeedPlusById, petId, type)) *entry += value;
            break;
        case SkillEffectType::CriticalChancePlus: s.criticalChancePlus += value; break;
        case SkillEffectType::CriticalDamagePlus: s.criticalDamagePlus += value; break;
        case SkillEffectType::FillIntervalPlus:
            s.fillIntervalPlus += value;
            SetShown(refs_.fillIntervalEffect, true);
            break;
        case SkillEffectType::CoinRewardPlus: s.coinRewardPlus += value; break;
        case SkillEffectType::BossCoinRewardPlus: s.bossCoinRewardPlus += value; break;
        case SkillEffectType::CoinCostSubPlus: s.coinCostSubPlus += value; break;
        case SkillEffectType::DiamondRewardPlus: s.diamondRewardPlus += value; break;
        case SkillEffectType::SkillCDSubPlus: s.skillCdSubPlus += value; break;
        case SkillEffectType::SkillDurationPlus: s.skillDurationPlus += value; break;
        case SkillEffectType::Replication:
            // The rate is set, not added: a value of 1 gives 0.5, and a second Replication
            // replaces the first rate. It is written before the clones are requested, so they can
            // already read it.
            s.replicationRate = value * 0.5f;
            if (IHeroClones* clones = refs_.heroClones.Get()) clones->Replication();
            break;
        case SkillEffectType::FillBullet: {
            // Rounds up, so a fraction still yields a whole bean: 2.1 makes 3. Zero or a negative
            // value makes none, because of the check below.
            const auto beans = static_cast<std::int32_t>(std::ceil(value));
            if (IDropMaker* drops = refs_.drops.Get(); drops != nullptr && beans > 0) drops->CreateBullets(beans);
            break;
        }
        case SkillEffectType::Blood: FireBlood(position, value); break;
        case SkillEffectType::Damage: FireDamage(value); break;
        case SkillEffectType::RewardCoin: {
            // The reward is a big number held as text, so it is multiplied by BigNumberUtil and
            // handed on as text without passing through a float.
            const std::string coins = BigNumberUtil::Multiply(ConfigTables::Get().GetMissionCoinReward(), value);
            if (ISkillDrops* drops = refs_.skillDrops.Get()) drops->CreateCoins(coins);
            break;
        }
        case SkillEffectType::AddTime:
            // PlayBossStopAni does not halt the enemies, so this has to be done here; EndBossStop
            // sets them moving again.
            if (auto enemies = EnemyManager::Instance()) enemies->StopMoveAndIdle();
            PlayBossStopAni(value);
            // This flag is independent of the clock: EndBossStop leaves it set, and within this
            // class only UnApply clears it.
            s.isTimeAdded = true;
            break;
        case SkillEffectType::SubBlood: s.subBlood += value; break;
        case SkillEffectType::SpeedUp: ApplySpeedUp(value); break;
        case SkillEffectType::DamageOverTime: s.damageOverTimePlus += value; break;
    }
}

void SkillManager::UnApply(SkillEffectType type, float value, std::int32_t petId) {
    GameSession& s = GameSession::Instance();
    switch (type) {
        case SkillEffectType::GlobalDamagePlus: s.globalDamagePlus -= value; break;
        case SkillEffectType::PlayerDamagePlus: s.playerDamagePlus -= value; break;
        case SkillEffectType::PetDamagePlus: s.petDamagePlus -= value; break;
        case SkillEffectType::PetDamagePlusDic:
            if (float* entry = PetEntry(s.petDamagePlusById, petId, type)) *entry -= value;
            break;
        case SkillEffectType::PetAttackSpeedPlus: s.petAttackSpeedPlus -= value; break;
        case SkillEffectType::PetAttackSpeedPlusDic:
            if (float* entry = PetEntry(s.petAttackSpeedPlusById, petId, type)) *entry -= value;
            break;
        case SkillEffectType::CriticalChancePlus: s.criticalChancePlus -= value; break;
        case SkillEffectType::CriticalDamagePlus: s.criticalDamagePlus -= value; break;
        case SkillEffectType::FillIntervalPlus:
            s.fillIntervalPlus -= value;
            SetShown(refs_.fillIntervalEffect, false);
            break;
        case SkillEffectType::CoinRewardPlus: s.coinRewardPlus -= value; break;
        case SkillEffectType::BossCoinRewardPlus: s.bossCoinRewardPlus -= value; break;
        case SkillEffectType::CoinCostSubPlus: s.coinCostSubPlus -= value; break;
        case SkillEffectType::DiamondRewardPlus: s.diamondRewardPlus -= value; break;
        case SkillEffectType::SkillCDSubPlus: s.skillCdSubPlus -= value; break;
        case SkillEffectType::SkillDurationPlus: s.skillDurationPlus -= value; break;
        case SkillEffectType::Replication:
            s.replicationRate = value * 0.5f;
            if (IHeroClones* clones = refs_.heroClones.Get()) clones->CancelReplication();
            break;
        case SkillEffectType::FillBullet:
        case SkillEffectType::Blood:
        case SkillEffectType::Damage:
        case SkillEffectType::RewardCoin: break;  // one-shot: nothing to take back
        // Only the flag is cleared. A boss stop still running is not cut short and ends by its own
        // clock.
        case SkillEffectType::AddTime: s.isTimeAdded = false; break;
        case SkillEffectType::SubBlood: s.subBlood -= value; break;
        case SkillEffectType::SpeedUp: UnApplySpeedUp(value); break;
        case SkillEffectType::DamageOverTime: s.damageOverTimePlus -= value; break;
    }
}

void SkillManager::ApplySpeedUp(float value) {
    // The value is sent as a change of the scale, which is why the removal sends the same value
    // negated.
    if (auto time = TimeController::Instance()) time->TryApplyTimeScaleSet(value);
    ++speedUpCount_;
    // The count is below 1 here only if there were more removals than applications before: from -1
    // it rises to 0, and the effect stays hidden.
    if (speedUpCount_ < 1) return;
    SetShown(refs_.speedupEffect, true);
    // The parent object stays active, so on the tablet layout only the listed children disappear.
    if (refs_.tabletLayout)
        for (const auto& child : refs_.speedupEffectChild) SetShown(child, false);
}

void SkillManager::UnApplySpeedUp(float value) {
    if (auto time = TimeController::Instance()) time->TryApplyTimeScaleSet(-value);
    // The old count is kept so that only the step from 1 to 0 hides the effect. With two speed-ups
    // running, the first removal sees 2 and leaves it shown.
    const std::int32_t before = speedUpCount_--;
    if (before == 1) SetShown(refs_.speedupEffect, false);
}

// Nothing is fired when the spawn yields no PercentageDamage. Otherwise Init receives the position
// and percentage unchanged.
void SkillManager::FireBlood(engine::Vec2 position, float percent) {
    auto* missile = ResourceLoader::Spawn<PercentageDamage>(kBloodMissile, true, nullptr);
    if (missile == nullptr) {
        Dbg::LogErrorFormat("SkillManager: the template {0} has no PercentageDamage", std::string(kBloodMissile));
        return;
    }
    missile->Init(position, percent);
}

// The damage is attack times player multiplier times skill value: 100 with 1.5 and 4 gives 600. It
// is worked out at the cast and passed to the flower as text, so bonuses that change afterwards do
// not alter the number handed over.
void SkillManager::FireDamage(float value) {
    const std::string attack = PlayerProgress::Instance().GetCurrentAttack();
    const std::string boosted = BigNumberUtil::Multiply(attack, GameSession::Instance().GetPlayerDamageMultiplier());
    const std::string damage = BigNumberUtil::Multiply(boosted, value);
    if (DamageSkill* flower = refs_.damageSkill.Get()) flower->Play(damage);
    else Dbg::LogError("SkillManager: no damage flower in the scene; the Damage skill hits nothing");
}

// ---- Boss stop.

void SkillManager::PlayBossStopAni(float seconds) {
    bossStopPlaying_ = true;
    // Adds to the time left, which is 0 when no stop is running: 5 seconds asked for with 2 still
    // left make 7.
    bossStopLeftTime_ += seconds;
    // Both routines are restarted. A second countdown beside the old one would take each frame's
    // time off twice, and an animation already in its end clip has to go back to waiting.
    StopRoutine(countdownRoutine_);
    StopRoutine(animationRoutine_);
    // The end step an earlier stop scheduled for itself would cut this one short.
    CancelInvoke(pendingEndStep_);
    pendingEndStep_ = {};
    countdownRoutine_ = StartRoutine(BossStopCountdown());
    animationRoutine_ = StartRoutine(BossStopAnimation());
}

engine::Routine SkillManager::BossStopCountdown() {
    bool first = true;
    while (true) {
        // The first pass takes nothing off, because that frame's time passed before the stop
        // began. With 5 seconds and frames of 0.1, the passes see 5, then 4.9, then 4.8.
        if (!first) bossStopLeftTime_ -= engine::Time::DeltaTime();
        first = false;
        if (bossStopLeftTime_ <= 0.0f) {
            // The routine clears its own handle, as nothing else does so when the time simply runs
            // out.
            countdownRoutine_.Reset();
            co_return;
        }
        co_await engine::EndOfFrame();
    }
}

// Starts the end clip when only its length remains on the clock, so both finish at about the same
// time: 5 seconds with a 1 second clip idle for about 4. A stop no longer than the clip skips
// "idle" and still lasts the whole clip, so 0.5 seconds become 1.
engine::Routine SkillManager::BossStopAnimation() {
    const float endClip = refs_.bossStopEndedClip;
    engine::Animator* display = refs_.bossStopAni.Get();
    if (display != nullptr) {
        // The display is inactive between stops, so it is switched on before a trigger is set.
        display->gameObject().SetActive(true);
        if (bossStopLeftTime_ > endClip) display->SetTrigger("idle");
    }
    while (bossStopLeftTime_ > endClip) co_await engine::EndOfFrame();
    // The reference is read again because the display may have been destroyed during the frames
    // waited above.
    if (engine::Animator* shown = refs_.bossStopAni.Get()) shown->SetTrigger("ended");
    pendingEndStep_ = Invoke("EndBossStop", [this] { EndBossStop(); }, endClip);
    co_await engine::WaitSeconds(endClip);
    EndBossStop();
    // EndBossStop leaves this handle alone, since it may be running inside this very routine. The
    // routine therefore clears it as its last step.
    animationRoutine_.Reset();
}

void SkillManager::EndBossStop() {
    // The delayed call and the routine both end a stop; the later of the two finds it ended.
    if (!bossStopPlaying_) return;
    pendingEndStep_ = {};
    StopRoutine(countdownRoutine_);  // its last subtraction would shorten the next stop
    countdownRoutine_.Reset();
    // The countdown usually ends slightly below zero, for example at -0.01. Without the reset that
    // remainder would be added to the next stop.
    bossStopLeftTime_ = 0.0f;
    bossStopPlaying_ = false;
    if (engine::Animator* display = refs_.bossStopAni.Get()) display->gameObject().SetActive(false);
    // Comes last, so anything that reacts to the enemies moving finds the stop already over.
    if (auto enemies = EnemyManager::Instance()) enemies->ResumeMove();
}

// ---- Learning.

void SkillManager::UnlockSkill(std::int32_t skillId) {
    SkillBook& book = SkillBook::Instance();
    book.SkillLevel.Add(skillId, 1);
    // The count before the insertion is the next free slot: with slots 0 to 2 taken it is 3. This
    // holds only while the slots run from 0 without gaps.
    book.SkillPos.Add(static_cast<std::int32_t>(book.SkillPos.Count()), skillId);
    // The count has grown by now, so 1 is taken off to name the same slot: 4 - 1 = 3. Raising the
    // event last lets listeners find the level and the slot in SkillBook.
    OnUnlockSkill.Raise(static_cast<std::int32_t>(book.SkillPos.Count()) - 1, skillId);
}

}  // namespace bloomhold
