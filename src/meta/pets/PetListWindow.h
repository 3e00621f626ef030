#pragma once
// PetWindow: the older list form of the pet screen, under the same id as the grid screen
// (PetNewWindow); the game's scene registers the grid, this one is built by
// BuildPetListWindow for tests and tools. Two tabs: the pets ("BtnPet" shows it) with one row
// per owned pet in the order gained, and the combat tab ("BtnCombat"; the place cards of the
// grid screen stand there) it opens on; the star store list (PetStoreUI) under the pet rows.
// Red points: upgrades when some owned, non-trial pet can be upgraded with diamonds, combat
// while a place is free.
//
// PetUIItem, one row ("Rows/<n>"): picture, rarity, "Lv. L DPS:x.xx", three skill marks that
// fill towards each skill's unlock level (the highlight on the one being earned), the diamond
// upgrade ("BtnUpgrade", "Max" at the cap) and, for the first three rows only and once per
// position, a free video upgrade ("BtnWatchVideo", placements 11, 12, 13; key
// "watchVideoUpgradePet<position 0..2>"). Any upgrade redraws the buttons of every row.

#include <cstdint>
#include <functional>
#include <vector>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bloomhold {

// One skill mark of a row: a filled picture, its note and an optional highlight frame.
class PetSkillChileScale : public engine::Component {
public:
    struct Refs {
        engine::Ref<engine::GameObject> targetRect;
        engine::Ref<engine::Text> text;
        engine::Ref<engine::Image> lockImage, UnlockImage;
        engine::Vec2 sizedata{0.0f, 0.0f};
    };
    explicit PetSkillChileScale(Refs refs) : refs_(std::move(refs)) {}

    void ChangeTxt(const std::string& text);
    // Sets the two pictures the first time only.
    void ChangeImage(const std::string& atlas, const std::string& unlockSprite, const std::string& lockSprite);
    // Fill = current / needed (1 when nothing is needed), clamped to 0..1 by the image.
    void ChangeAmout(float current, float needed);
    void ChangeTargetDisplay(bool on);
    float Fill() const;
    bool Highlighted() const;

private:
    void ChangeScale();
    Refs refs_;
    bool imagesSet_ = false;
};

struct PetUIItemRefs {
    engine::Ref<engine::Image> icon, starMask, starBorder;
    std::vector<engine::Ref<engine::GameObject>> starMark;
    engine::Ref<engine::Text> nameTxt, baseAttackTxt, costTxt;
    engine::Ref<PetSkillChileScale> skill01, skill02, skill03;
    engine::Ref<engine::Button> btnWatchVideo, btnUpgrade;
};

class PetUIItem : public CachedComponent {
public:
    explicit PetUIItem(PetUIItemRefs refs = {}) : refs_(std::move(refs)) {}

    // Raised after any row's upgrade; every row redraws its buttons.
    static engine::Event<>& onPetUpgraded();

    void Init(std::int32_t petId, std::int32_t rowIndex);
    void RefreshDisplay();
    void RefreshButtonState();
    void OnUpgradeClick();
    void OnWatchVideoClick();
    void OnVideoRewarded();

    std::int32_t PetId() const { return petId_; }
    const PetUIItemRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    PetUIItemRefs refs_;
    std::int32_t petId_ = -1;
    std::int32_t rowIndex_ = 0;
};

struct PetWindowRefs {
    engine::Ref<engine::GameObject> petItemContent;
    // Makes one row under the content (the row template).
    std::function<PetUIItem&(engine::GameObject& content)> makeRow;
    engine::Ref<engine::Button> btnPet, btnCombat, btnClose;
    engine::Ref<engine::GameObject> petPart, combatPart;
    std::vector<engine::Ref<engine::GameObject>> levelUpRedPoints, combatRedPoints;
};

class PetWindow : public UIBaseWindow {
public:
    explicit PetWindow(PetWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::PetWindow; }

    void ShowCombatTab();
    void OnPetTabClick();
    void OnCombatTabClick();
    void RefreshRedPoints();

    // The pets of the rows in use, in order.
    std::vector<std::int32_t> ListedPets() const;
    const PetWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillPetList();

    PetWindowRefs refs_;
    std::vector<engine::Ref<PetUIItem>> rows_;
    std::size_t shown_ = 0;
};

}  // namespace bloomhold
