#pragma once
// PetManager: the pets of the battle field. Up to six pets stand on six numbered slots beside
// the hero and attack on their own (Pet). It places, removes, swaps and upgrades pets for the
// pet screens, keeps the locked slots free, runs the trial pet lent after a rewarded video and
// the pet sale that follows a trial (both count down in real time, on while game time is
// paused), keeps a level badge and a trial-timer badge over each slot, shows the aura of the
// pets' attack-speed skill, and hands the pet screens the ordered list of all pets. Once,
// before its first frame, it moves stored layouts of older versions off slots that are locked.
//
// Stored data: PetCollection "ActivePets" (pet id -> slot), "PetLevel", "UnlockPets",
// "TempUnlockPets"; PlayerProgress "CurMission", "PetOnSaleID", "LastPetOnSaleTime"; the keys
// "PetArrangeCard_Pos_<slot>" (absent or 1: a locked slot still locked; any other value: bought
// open) and "PetManagerForAdaptingNewVersion" (1 once the layout migration ran).
//
// Of the fight states only Idle acts: it places every stored pet. A fight-state listener while
// enabled; it answers the controller's and the zombies' asks (IBattlePets: LoadPet,
// DestroyAllPet, DestoryAllTempPet, HideAllPet) and the skill manager's aura (IPetSpeedUp),
// both installed by the battle's builder. The single instance of its type.
//
// At the edges: a pet whose template is missing is logged with its id and the other
// pets are still placed; a slot outside 1..6 in the stored data is logged and left alone;
// placing a trial pet that already stands on a slot only restarts its countdown; a clock set
// back never gives the sale more than its full time; closing or reopening the sale cancels a
// sale entry still waiting to show; the timer badge's fill is 0 when the trial time is 0. Taking off or swapping a pet that was never loaded changes the stored slots only.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/pets/IBattlePets.h"
#include "battle/pets/IPetSpeedUp.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "foundation/core/SingletonComponent.h"
#include "foundation/fight/IFightStateListener.h"

namespace engine {
class GameObject;
}

namespace bloomhold {

class Pet;

inline constexpr int kPetSlotCount = 6;

// The scene parts of the pet manager, index n-1 for slot n.
struct PetManagerRefs {
    // The anchors a pet on slot n becomes a child of.
    std::array<engine::Ref<engine::GameObject>, kPetSlotCount> petPositions;
    // Level badges: child "Text" shows the level.
    std::array<engine::Ref<engine::GameObject>, kPetSlotCount> petShowLevels;
    // Trial-timer badges: child "Text" shows the seconds left, child "Image" a fill image.
    std::array<engine::Ref<engine::GameObject>, kPetSlotCount> petShowTimes;
    // Attack-speed auras.
    std::array<engine::Ref<engine::GameObject>, kPetSlotCount> speedUpEffects;
};

enum class PetMoveState { Null = 0, Up = 1, Down = 2 };

class PetManager : public SingletonComponent<PetManager>, public IFightStateListener, public IBattlePets, public IPetSpeedUp {
public:
    // Sorting orders of a pet's figure on slots 1..6 when placed, and after a swap.
    static constexpr std::array<int, kPetSlotCount> kPlacingOrder{-3, -2, -1, 1, 2, 3};
    static constexpr std::array<int, kPetSlotCount> kMovingOrder{-2, -1, 1, 2, 3, 4};
    static constexpr const char* kSlotKeyPrefix = "PetArrangeCard_Pos_";
    static constexpr const char* kMigrationKey = "PetManagerForAdaptingNewVersion";

    PetManager() = default;
    explicit PetManager(PetManagerRefs refs) : refs_(std::move(refs)) {}

    // ---- Fight-state listener: Idle places every stored pet.
    void Idle() override;

    // ---- For the pet screens and the controller.
    // Puts an owned pet on a slot. A pet already stored on a slot is a DuplicateKeyError
    // (nothing changes).
    void UpPet(std::int32_t petId, std::int32_t slot);
    // Takes a placed pet off its slot (hidden, its pet skills removed).
    void DownPet(std::int32_t petId);
    // Swaps the slots of two placed pets; MissingKeyError when one is not placed.
    void ChangePet(std::int32_t petIdA, std::int32_t petIdB);
    // Raises the stored level by one (the screens check the maximum); a placed pet gets its new
    // attack and newly unlocked pet skills; the quests are told.
    void UpgradePet(std::int32_t petId);
    // Places the trial pet (already made a trial pet by the caller) on the first free slot, or in
    // place of the weakest pet when every open slot is taken, and starts its countdown from the
    // full trial time.
    void UpTempPet(std::int32_t petId);
    // Ends every trial pet: gone from the field and from the collection; then the sale opens
    // (openSale) or closes.
    void DestoryAllTempPet(bool openSale) override;
    // Removes every pet and every pet ownership.
    void DestroyAllPet() override;
    // Hides every pet (the rebirth); the stored slots and badges stay.
    void HideAllPet() override;
    // A new pet object from the pet's template, under the loader's default parent, or nullptr
    // with an error when the pet has no row; the loader throws for a missing template.
    Pet* LoadPet(std::int32_t petId) override;
    // The pets' attack-speed skill: auras of the placed pets shown / hidden.
    void SpeedUp() override;
    void CancelSpeedUp() override;
    // Opens the sale while less than petOnSaleTime seconds passed since "LastPetOnSaleTime"
    // (its countdown, and the main screen's entry 1 s later), or closes it.
    void SetPetOnSale(bool open);
    void ShowPetOnSaleEntry();

    // All pet ids in display order: owned non-trial pets first, then the others and the trial
    // pets, each part by star, then stored level (both descending), then id.
    static std::vector<std::int32_t> GetSortPetData();
    // The slots (ascending) that are locked by PetLockPosInfo and not bought open.
    static std::vector<std::int32_t> GetLockedSlots();
    // The slot of the lowest-level loaded pet (1 when none is loaded or it is not placed).
    std::int32_t GetWeakestPetSlot() const;

    // The pet placement screen's choice (-1: none).
    static inline std::int32_t selectPetId = 0;
    static inline std::int32_t selectSlotId = 0;
    static PetMoveState GetState() { return state_; }
    static void SetState(PetMoveState state) { state_ = state; }

    // ---- State.
    Pet* GetLoadedPet(std::int32_t petId) const;
    std::vector<std::int32_t> LoadedPetIds() const;
    bool IsSpeedUp() const { return isSpeedUp_; }
    float PetOnSaleLeftTime() const { return petOnSaleLeftTime_; }
    float PetInUseLeftTime() const { return petInUseLeftTime_; }
    bool IsSaleCountdownRunning() const { return saleCountdown_.IsRunning(); }
    bool IsTempPetCountdownRunning() const { return tempPetCountdown_.IsRunning(); }
    const PetManagerRefs& Refs() const { return refs_; }

protected:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void PlacePet(std::int32_t petId, std::int32_t slot);
    Pet* GetOrLoadPet(std::int32_t petId);
    void MovePetToSlot(std::int32_t petId, std::int32_t slot);
    void RefreshLevelBadges();
    void RefreshTempPetTimer();
    void MigrateLayout();
    void SetAura(std::int32_t slot, bool shown);
    // The slot's part, or nullptr (with an error) for a slot outside 1..6.
    engine::GameObject* SlotPart(const std::array<engine::Ref<engine::GameObject>, kPetSlotCount>& parts,
                                 std::int32_t slot, const char* what) const;
    void ForgetLoadedPet(std::int32_t petId);
    // The lowest stored level among the loaded pets, from the bound 1000; the first pet on ties.
    std::pair<std::int32_t, std::int32_t> WeakestLoadedPet() const;  // id (0: none), level
    engine::Routine SaleCountdown();
    engine::Routine TempPetCountdown();

    PetManagerRefs refs_;
    std::vector<std::pair<std::int32_t, engine::Ref<Pet>>> loadedPets_;  // in loading order
    bool isSpeedUp_ = false;
    std::vector<std::int32_t> slotScratch_{1, 2, 3, 4, 5, 6};
    float petOnSaleLeftTime_ = 0.0f;
    float petInUseLeftTime_ = 0.0f;
    engine::RoutineHandle saleCountdown_;
    engine::RoutineHandle tempPetCountdown_;

    static inline PetMoveState state_ = PetMoveState::Null;
};

}  // namespace bloomhold
