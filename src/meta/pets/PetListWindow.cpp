/*
 * Lists the owned pets as rows that can be upgraded with diamonds or, in the first three
 * positions, once by a rewarded video, and switches between the pet and combat tabs. Opening the
 * window fills the rows from PetCollection; closing it hides them for reuse. An upgrade goes
 * through PetManager, then the row redraws itself and raises a shared event on which the rows
 * refresh their buttons. GameSession::OnRedPointChanged does the same for the red points on the
 * tabs.
 */
#include "meta/pets/PetListWindow.h"

#include <string>

#include "UIFrameWork/scene/ExistingInstance.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "battle/hooks/BattleSound.h"
#include "battle/pets/PetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/AtlasUtil.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"
#include "meta/pets/PetUi.h"
#include "platform/ads/AdService.h"
#include "platform/ads/PlacementIds.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"

namespace bloomhold {

namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

constexpr const char* kRowVideoKey = "watchVideoUpgradePet";

// The key belongs to a list position and not to a pet: position 0 gives "watchVideoUpgradePet0".
std::string RowVideoKey(std::int32_t position) { return kRowVideoKey + std::to_string(position); }

}  // namespace

// ---- PetSkillChileScale

void PetSkillChileScale::ChangeTxt(const std::string& text) { SetLabel(refs_.text, text); }

void PetSkillChileScale::ChangeImage(const std::string& atlas, const std::string& unlockSprite, const std::string& lockSprite) {
    if (imagesSet_) return;
    imagesSet_ = true;
    pet_ui::SetSprite(refs_.UnlockImage, atlas, unlockSprite);
    pet_ui::SetSprite(refs_.lockImage, atlas, lockSprite);
}

void PetSkillChileScale::ChangeAmout(float current, float needed) {
    if (engine::Image* fill = refs_.UnlockImage.Get()) fill->SetFillAmount(pet_ui::Fill(current, needed));
}

float PetSkillChileScale::Fill() const {
    const engine::Image* fill = refs_.UnlockImage.Get();
    return fill != nullptr ? fill->FillAmount() : 0.0f;
}

bool PetSkillChileScale::Highlighted() const {
    const engine::GameObject* frame = refs_.targetRect.Get();
    return frame != nullptr && frame->ActiveSelf();
}

// ChangeScale looks at whether the frame is active, so the frame has to be switched first.
void PetSkillChileScale::ChangeTargetDisplay(bool on) {
    SetShown(refs_.targetRect, on);
    ChangeScale();
}

// Without an active frame the mark returns to its rest size; with one, only the width comes from
// the frame and the height stays at sizedata.y.
void PetSkillChileScale::ChangeScale() {
    engine::RectTransform* own = gameObject().rectTransform();
    if (own == nullptr) return;
    const engine::GameObject* frame = refs_.targetRect.Get();
    if (frame == nullptr || !frame->ActiveSelf() || frame->rectTransform() == nullptr) {
        own->SetSizeDelta(refs_.sizedata);
        return;
    }
    own->SetSizeDelta({frame->rectTransform()->SizeDelta().x, refs_.sizedata.y});
}

// ---- PetUIItem

engine::Event<>& PetUIItem::onPetUpgraded() {
    // Made on first use and shared by all rows, so one row's upgrade reaches the others.
    static engine::Event<> event;
    return event;
}

void PetUIItem::Start() {
    if (engine::Button* b = refs_.btnUpgrade.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnUpgradeClick(); });
    if (engine::Button* b = refs_.btnWatchVideo.Get())
        CommonUtil::AddClickListener(*b, *this, [this] { OnWatchVideoClick(); });
    onPetUpgraded().Subscribe(*this, [this] { RefreshButtonState(); });
}

// The id and index are stored before the redraws that read them. Moving each row to the end as the
// list is filled keeps the siblings in list order, also when rows are reused.
void PetUIItem::Init(std::int32_t petId, std::int32_t rowIndex) {
    petId_ = petId;
    rowIndex_ = rowIndex;
    RefreshDisplay();
    RefreshButtonState();
    gameObject().SetAsLastSibling();
}

void PetUIItem::RefreshDisplay() {
    const PetInfo* row = ConfigTables::Get().petInfos.Find(petId_);
    if (row == nullptr) return;
    const PetCollection& pets = PetCollection::Instance();
    const std::int32_t level = pets.GetPetLevel(petId_);
    pet_ui::SetSprite(refs_.icon, row->atlasName, row->spriteName);
    pet_ui::SetRarityColour(refs_.starMask, row->star, false);
    pet_ui::SetRarityColour(refs_.starBorder, row->star, true);
    pet_ui::ShowStars(refs_.starMark, row->star);
    SetLabel(refs_.nameTxt, row->name);
    SetLabel(refs_.baseAttackTxt, "Lv. " + std::to_string(level) + " DPS:" + pet_ui::F2(pets.GetPetDps(petId_)));
    const float l = static_cast<float>(level);
    const float u1 = static_cast<float>(row->skillUnlockLevel1);
    const float u2 = static_cast<float>(row->skillUnlockLevel2);
    const float u3 = static_cast<float>(row->skillUnlockLevel3);
    struct Mark {
        PetSkillChileScale* mark;
        const std::string& note;
        const std::string& unlock;
        const std::string& lock;
        float current, needed;
    };
    // Each mark measures the way from the previous skill's level to its own. With unlock levels
    // 10, 30 and 60, level 20 gives 20 of 10, 10 of 20 and -10 of 30: the first skill is passed,
    // the second half way, the third not begun.
    const Mark marks[] = {
        {refs_.skill01.Get(), row->skillNote1, row->skillUnlockSpriteName1, row->skillLockSpriteName1, l, u1},
        {refs_.skill02.Get(), row->skillNote2, row->skillUnlockSpriteName2, row->skillLockSpriteName2, l - u1, u2 - u1},
        {refs_.skill03.Get(), row->skillNote3, row->skillUnlockSpriteName3, row->skillLockSpriteName3, l - u2, u3 - u2},
    };
    // Index of the one mark to highlight. With the same levels it is 0 at level 20, 1 from level
    // 30 and 2 from level 60; the first mark is also highlighted below its own unlock level.
    const int highlighted = level >= row->skillUnlockLevel3 ? 2 : level >= row->skillUnlockLevel2 ? 1 : 0;
    for (int i = 0; i < 3; ++i) {
        PetSkillChileScale* mark = marks[i].mark;
        if (mark == nullptr) continue;
        mark->ChangeTxt(marks[i].note);
        mark->ChangeAmout(marks[i].current, marks[i].needed);
        mark->ChangeImage(row->skillAtlasName, marks[i].unlock, marks[i].lock);
        mark->ChangeTargetDisplay(i == highlighted);
    }
    SetLabel(refs_.costTxt, level == ConfigTables::Get().gameConfig.petMaxLevel
                                ? std::string("Max")
                                : BigNumberUtil::ToUnitString(pets.GetPetUpgradeCost(petId_)));
}

void PetUIItem::RefreshButtonState() {
    const PetCollection& pets = PetCollection::Instance();
    const GameSession& session = GameSession::Instance();
    // A pet unlocked only for a time is offered neither kind of upgrade.
    if (pets.TempUnlockPets.Contains(petId_)) {
        null_safe::SetPressable(refs_.btnUpgrade, false);
        SetShown(refs_.btnWatchVideo, false);
        return;
    }
    const bool can = session.CanUpgradePet(petId_);
    null_safe::SetPressable(refs_.btnUpgrade, can);
    // Rows count from 1 and stored positions from 0, so rows 1 to 3 use positions 0 to 2 and row 4
    // gets no video. The video is a fallback: it shows only while the paid upgrade is not
    // possible, the position is unused and the pet is below its maximum level.
    const std::int32_t position = rowIndex_ - 1;
    SetShown(refs_.btnWatchVideo, !can && position >= 0 && position <= 2 &&
                                      !engine::Prefs::Current().HasKey(RowVideoKey(position)) && !session.IsPetMaxLevel(petId_));
}

void PetUIItem::OnUpgradeClick() {
    GameSession& session = GameSession::Instance();
    if (!session.CanUpgradePet(petId_)) return;
    PetManager* manager = ExistingInstance<PetManager>();
    if (manager == nullptr) {
        Dbg::LogError("PetUIItem: no pet manager in the scene, nothing upgraded");
        return;
    }
    PlayBattleSound("LvUp");
    // The price is read before UpgradePet, because afterwards the pet stands at a new level and
    // the same call would ask for that level's cost.
    const std::string cost = PetCollection::Instance().GetPetUpgradeCost(petId_);
    manager->UpgradePet(petId_);
    PlayerProgress::Instance().SpendDiamond(cost);
    RefreshDisplay();
    // The diamonds are spent by now, so the rows judge their buttons against the lower balance;
    // the second event updates the red points.
    onPetUpgraded().Raise();
    session.OnRedPointChanged.Raise();
}

void PetUIItem::OnWatchVideoClick() {
    static constexpr std::int32_t kPlacements[] = {PlacementIds::PetUpgrade1, PlacementIds::PetUpgrade2,
                                                   PlacementIds::PetUpgrade3};
    // Keeps the index inside kPlacements: row 2 uses entry 1, and a row outside 1 to 3 does
    // nothing.
    if (rowIndex_ < 1 || rowIndex_ > 3) return;
    // The video ends later, when the row may be gone, so the callback holds a Ref and checks it
    // before use.
    AdService::ShowRewardedVideo(
        [self = engine::Ref<PetUIItem>(this)] {
            if (PetUIItem* row = self.Get()) row->OnVideoRewarded();
        },
        kPlacements[rowIndex_ - 1]);
}

void PetUIItem::OnVideoRewarded() {
    Analytics::LogEvent(AnalyticsEvents::VideoRewardLvPets);
    const std::int32_t position = rowIndex_ - 1;
    if (position < 0 || position > 2) return;
    // Once per position: a repeated completion grants nothing more.
    const bool usedBefore = engine::Prefs::Current().HasKey(RowVideoKey(position));
    // Written after usedBefore is read; the other way round the key would exist at the first
    // completion too and nothing would be granted.
    engine::Prefs::Current().SetInt(RowVideoKey(position), 1);
    if (usedBefore || GameSession::Instance().IsPetMaxLevel(petId_)) return;
    if (PetManager* manager = ExistingInstance<PetManager>()) manager->UpgradePet(petId_);
    RefreshDisplay();
    onPetUpgraded().Raise();
}

// ---- PetWindow

void PetWindow::Start() {
    if (engine::Button* b = refs_.btnPet.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnPetTabClick(); });
    if (engine::Button* b = refs_.btnCombat.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnCombatTabClick(); });
    if (engine::Button* b = refs_.btnClose.Get())
        CommonUtil::AddClickListener(*b, *this, [this] {
            PlayBattleSound("MainPopClose");
            Hide();
        });
    GameSession::Instance().OnRedPointChanged.Subscribe(*this, [this] { RefreshRedPoints(); });
    // Opens on the combat tab, without the click sound that the tab's button plays.
    ShowCombatTab();
}

void PetWindow::OnEnable() {
    UIBaseWindow::OnEnable();
    FillPetList();
}

// Hides the rows without destroying them and sets shown_ to 0. FillPetList relies on this: it
// counts on from shown_, so a second fill with no disable between would list the pets again after
// the first ones.
void PetWindow::OnDisable() {
    UIBaseWindow::OnDisable();
    for (auto& row : rows_)
        if (PetUIItem* r = row.Get()) r->gameObject().SetActive(false);
    shown_ = 0;
}

void PetWindow::FillPetList() {
    engine::GameObject* content = refs_.petItemContent.Get();
    if (content != nullptr && refs_.makeRow) {
        std::int32_t position = 1;
        for (std::int32_t petId : PetCollection::Instance().UnlockPets.GetValue()) {
            // The pool only grows: after a fill with three pets, the next one with four reuses
            // three rows and makes one.
            if (shown_ == rows_.size()) rows_.emplace_back(&refs_.makeRow(*content));
            PetUIItem* row = rows_[shown_++].Get();
            if (row == nullptr) continue;
            row->gameObject().SetActive(true);
            row->Init(petId, position++);
        }
    }
    RefreshRedPoints();
}

// Rows past shown_ may still hold a pet id from an earlier fill, so only the first shown_ are
// read.
std::vector<std::int32_t> PetWindow::ListedPets() const {
    std::vector<std::int32_t> out;
    for (std::size_t i = 0; i < shown_ && i < rows_.size(); ++i)
        if (const PetUIItem* row = rows_[i].Get()) out.push_back(row->PetId());
    return out;
}

// The button of the open tab is hidden, which leaves just the way to the other tab.
void PetWindow::ShowCombatTab() {
    SetShown(refs_.btnCombat, false);
    SetShown(refs_.btnPet, true);
    SetShown(refs_.combatPart, true);
    SetShown(refs_.petPart, false);
}

void PetWindow::OnCombatTabClick() {
    PlayBattleSound("Btnpress");
    ShowCombatTab();
}

void PetWindow::OnPetTabClick() {
    PlayBattleSound("Btnpress");
    SetShown(refs_.btnCombat, true);
    SetShown(refs_.btnPet, false);
    SetShown(refs_.petPart, true);
    SetShown(refs_.combatPart, false);
}

// The pet tab's points stand for a pet that can be upgraded, the combat tab's for a free place.
void PetWindow::RefreshRedPoints() {
    const GameSession& session = GameSession::Instance();
    const bool upgrade = session.HasUpgradablePet();
    const bool freePlace = session.HasFreePetSlot();
    for (const auto& point : refs_.levelUpRedPoints) SetShown(point, upgrade);
    for (const auto& point : refs_.combatRedPoints) SetShown(point, freePlace);
}

}  // namespace bloomhold
