/*
 * Runs the bar where pets are dragged between a list of unlocked pets off the field and the
 * numbered places. EquipmentSlot handles report hovering and drags; PetChoiceUI keeps the picked
 * pet in a static of PetManager, next to the hovered slot, and on release works out from the two
 * what to ask of the manager. List and places hold no truth of their own: RefreshWindow rebuilds
 * both from the stored data after a drop. A handle does nothing with a drag until SetBar has given
 * it the bar.
 */
#include "meta/pets/PetChoice.h"

#include <cmath>
#include <string>

#include "UIFrameWork/scene/ExistingInstance.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "battle/pets/PetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "foundation/log/Dbg.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/tables/ConfigTables.h"
#include "meta/pets/PetSlots.h"
#include "meta/pets/PetUi.h"

namespace bloomhold {

namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

void ShowLook(const PetLookRefs& look, std::int32_t petId) {
    const PetInfo* row = ConfigTables::Get().petInfos.Find(petId);
    if (row == nullptr) return;
    // The name label carries the level here, such as "Lv.3", and not the pet's name.
    SetLabel(look.nameTxt, "Lv." + std::to_string(PetCollection::Instance().GetPetLevel(petId)));
    pet_ui::SetSprite(look.icon, row->atlasName, row->spriteName);
    pet_ui::SetRarityColour(look.starMask, row->star, false);
    pet_ui::SetRarityColour(look.starBorder, row->star, true);
    pet_ui::ShowStars(look.starMark, row->star);
}

// Looked up anew on each call and logged when absent; callers still have to test for null.
PetManager* Manager() {
    PetManager* manager = ExistingInstance<PetManager>();
    if (manager == nullptr) Dbg::LogError("PetChoiceUI: no pet manager in the scene");
    return manager;
}

}  // namespace

// ---- EquipmentSlot

void EquipmentSlot::SetBar(PetChoiceUI* bar) { bar_ = bar; }

// Kept in a static so that the drop can read its target whichever handle the drag began on. List
// rows carry slot 0, places 1 and up, and -1 means the pointer is over no handle.
void EquipmentSlot::OnPointerEnter(engine::PointerEventData&) { PetManager::selectSlotId = slotId_; }

void EquipmentSlot::OnPointerExit(engine::PointerEventData&) { PetManager::selectSlotId = -1; }

void EquipmentSlot::OnBeginDrag(engine::PointerEventData& e) {
    const float dx = std::abs(e.delta.x);
    const float dy = std::abs(e.delta.y);
    // A drag mainly along a forbidden axis picks nothing up. With only forbidY set, a delta of (2,
    // 9) is refused and (9, 2) goes on; equal parts pass both tests.
    if ((forbidX && dy < dx) || (forbidY && dx < dy)) return;
    if (PetChoiceUI* bar = bar_.Get()) bar->SelectPet(petId_);
}

// Moves and the end of a refused drag may still arrive here; the bar drops them because its
// isDragging_ was not set.
void EquipmentSlot::OnDrag(engine::PointerEventData& e) {
    if (PetChoiceUI* bar = bar_.Get()) bar->MovePicture(e.position);
}

void EquipmentSlot::OnEndDrag(engine::PointerEventData&) {
    if (PetChoiceUI* bar = bar_.Get()) bar->UnselectPet(petId_);
}

// ---- PetChoiceItem

void PetChoiceItem::Init(std::int32_t petId) {
    petId_ = petId;
    // Slot 0 marks the handle as part of the list, so a drop on this row means "off the field".
    if (auto* handle = GetComponent<EquipmentSlot>()) handle->Init(petId, 0);
    gameObject().SetAsLastSibling();
    ShowLook(refs_, petId);
}

// Climbs exactly three parents, so the row must sit three levels below the object that scrolls; a
// layer added or removed in between sends the drags elsewhere. A shorter chain gives null.
engine::GameObject* PetChoiceItem::ScrollView() const {
    engine::GameObject* o = &gameObject();
    for (int i = 0; i < 3 && o != nullptr; ++i) o = o->Parent();
    return o;
}

void PetChoiceItem::OnBeginDrag(engine::PointerEventData& e) {
    // Decided once, from the first delta: (3, 8) goes to the scroll view, (8, 3) and a tie do not.
    // Later events follow this choice even if the pointer turns, so the scroll view gets a begin,
    // its drags and an end, or nothing.
    isPassingDrag_ = std::abs(e.delta.y) > std::abs(e.delta.x);
    if (isPassingDrag_) engine::ExecuteEvents::Execute(ScrollView(), e, engine::PointerEventKind::BeginDrag);
}

void PetChoiceItem::OnDrag(engine::PointerEventData& e) {
    if (isPassingDrag_) engine::ExecuteEvents::Execute(ScrollView(), e, engine::PointerEventKind::Drag);
}

void PetChoiceItem::OnEndDrag(engine::PointerEventData& e) {
    if (!isPassingDrag_) return;
    isPassingDrag_ = false;
    engine::ExecuteEvents::Execute(ScrollView(), e, engine::PointerEventKind::EndDrag);
}

// ---- PetPlaceItem

void PetPlaceItem::Init(std::int32_t slot) {
    slotId_ = slot;
    RefreshDisplay();
}

void PetPlaceItem::RefreshDisplay() {
    // No slot was assigned yet; Init sets it and calls back here.
    if (slotId_ == 0) return;
    auto* handle = GetComponent<EquipmentSlot>();
    const std::int32_t pet = pet_slots::PetOnSlot(slotId_);
    const bool shown = pet != -1;
    if (shown) {
        ShowLook(refs_, pet);
    } else {
        SetLabel(refs_.nameTxt, "");
        pet_ui::ShowStars(refs_.starMark, 0);
    }
    // An empty place gives its handle -1, which SelectPet refuses, yet keeps its slot number: it
    // cannot be dragged from but can be dropped on.
    if (handle != nullptr) handle->Init(pet, slotId_);
    if (engine::Image* icon = refs_.icon.Get()) icon->SetEnabled(shown);
    if (engine::Image* mask = refs_.starMask.Get()) mask->gameObject().SetActive(shown);
    if (engine::Image* border = refs_.starBorder.Get()) border->gameObject().SetActive(shown);
}

// ---- PetChoiceUI

void PetChoiceUI::Awake() {
    FindPlaces();
    if (EquipmentSlot* list = refs_.listHandle.Get()) list->SetBar(this);
}

// Slots are numbered from 1 in child order, counting only children with a PetPlaceItem: place,
// divider, place gives slots 1 and 2. Reordering the places in the scene therefore changes which
// slot each one shows.
void PetChoiceUI::FindPlaces() {
    placeItems_.clear();
    engine::GameObject* places = refs_.petPlaceContent.Get();
    if (places == nullptr) return;
    std::int32_t slot = 1;
    for (engine::GameObject* child : places->Children()) {
        auto* place = child->GetComponent<PetPlaceItem>();
        if (place == nullptr) continue;
        if (auto* handle = child->GetComponent<EquipmentSlot>()) handle->SetBar(this);
        place->Init(slot++);
        placeItems_.emplace_back(place);
    }
}

void PetChoiceUI::OnEnable() { FillChoiceList(); }

void PetChoiceUI::OnDisable() { ReleaseRows(); }

// Rows are switched off and kept for reuse; shown_ is how many from the front of rows_ are in use.
void PetChoiceUI::ReleaseRows() {
    for (auto& row : rows_)
        if (PetChoiceItem* r = row.Get()) r->gameObject().SetActive(false);
    shown_ = 0;
}

// Appends from shown_ on, so ReleaseRows has to run before a refill or the pets would be listed
// twice. A new row is made only when all the existing ones are in use: with 3 rows and 5 pets to
// list, two are made.
void PetChoiceUI::FillChoiceList() {
    engine::GameObject* content = refs_.petChoiceContent.Get();
    if (content == nullptr || !refs_.makeRow) return;
    const PetCollection& pets = PetCollection::Instance();
    for (std::int32_t petId : pets.UnlockPets.GetValue()) {
        if (pets.ActivePets.ContainsKey(petId)) continue;
        if (shown_ == rows_.size()) {
            PetChoiceItem& made = refs_.makeRow(*content);
            if (auto* handle = made.GetComponent<EquipmentSlot>()) handle->SetBar(this);
            rows_.emplace_back(&made);
        }
        // Read before shown_ goes up, so the first row sits at rowStart and the third at rowStart
        // plus two steps.
        const float at = static_cast<float>(shown_);
        PetChoiceItem* row = rows_[shown_++].Get();
        if (row == nullptr) continue;
        row->gameObject().SetActive(true);
        row->Init(petId);
        if (engine::RectTransform* rect = row->rectTransform()) rect->SetAnchoredPosition(refs_.rowStart + refs_.rowStep * at);
    }
    if (engine::RectTransform* rect = content->rectTransform()) {
        const engine::Vec2 size = rect->SizeDelta();
        // Leaves room for one row more than shown: 4 rows with a step of -120 ask for 600. The
        // step may be negative, hence abs, and max lets the content grow but not shrink when the
        // list gets shorter.
        const float rows = static_cast<float>(shown_ + 1);
        rect->SetSizeDelta({std::max(size.x, std::abs(refs_.rowStep.x) * rows), std::max(size.y, std::abs(refs_.rowStep.y) * rows)});
    }
}

void PetChoiceUI::RefreshWindow() {
    ReleaseRows();
    FillChoiceList();
    for (auto& place : placeItems_)
        if (PetPlaceItem* p = place.Get()) p->RefreshDisplay();
}

void PetChoiceUI::DownPet(std::int32_t petId) {
    if (PetManager* manager = Manager()) manager->DownPet(petId);
    RefreshWindow();
}

std::vector<std::int32_t> PetChoiceUI::ListedPets() const {
    std::vector<std::int32_t> out;
    for (std::size_t i = 0; i < shown_ && i < rows_.size(); ++i)
        if (const PetChoiceItem* row = rows_[i].Get()) out.push_back(row->PetId());
    return out;
}

void PetChoiceUI::SelectPet(std::int32_t petId) {
    if (petId <= 0) return;  // an empty place
    const PetInfo* row = ConfigTables::Get().petInfos.Find(petId);
    // The drag starts even for a pet without a table row; only the picture's look is then left as
    // it was.
    isDragging_ = true;
    PetManager::selectPetId = petId;
    SetShown(refs_.selectPetTr, true);
    if (row == nullptr) return;
    pet_ui::SetSprite(refs_.selectPetIcon, row->atlasName, row->spriteName);
    pet_ui::SetRarityColour(refs_.selectMask, row->star, false);
    pet_ui::ShowStars(refs_.selectStars, row->star);
}

void PetChoiceUI::MovePicture(engine::Vec2 screen) {
    if (!isDragging_) return;
    engine::GameObject* picture = refs_.selectPetTr.Get();
    engine::RectTransform* area = rectTransform();
    if (picture == nullptr || picture->rectTransform() == nullptr || area == nullptr) return;
    const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas == nullptr ? nullptr : canvas->RootCanvas().EventCamera();
    // When the point cannot be mapped into the bar's rectangle, the picture stays at its last
    // position.
    if (const auto local = engine::ScreenToRectLocal(*area, screen, camera))
        picture->rectTransform()->SetAnchoredPosition(*local + selectOffset);
}

void PetChoiceUI::UnselectPet(std::int32_t petId) {
    (void)petId;
    if (!isDragging_) return;
    const std::int32_t p = PetManager::selectPetId;
    const std::int32_t s = PetManager::selectSlotId;
    bool changed = false;
    // Slot 0, the list, skips the lock test; -1, a release over no handle, changes nothing.
    if (p > 0 && s >= 0 && !(s > 0 && pet_slots::IsLocked(s))) {
        // The pet already on the target slot, with PetOnSlot's -1 raised to 0 so that 0 stands for
        // an empty place and for the list alike.
        const std::int32_t a = s > 0 ? std::max(pet_slots::PetOnSlot(s), 0) : 0;
        // A pet dropped back on its own slot has a == p; the manager is then not looked up, and no
        // error is logged for a drop that needs none.
        PetManager* manager = a != p ? Manager() : nullptr;
        if (manager != nullptr) {
            const PetCollection& pets = PetCollection::Instance();
            // Say pet 7 is dropped on slot 2, where pet 4 stands. From the list, 4 goes down and 7
            // goes up; from another slot, ChangePet(7, 4) is called instead. A list pet dropped on
            // the list only causes a refresh.
            if (!pets.ActivePets.ContainsKey(p)) {
                if (s > 0) {
                    if (a > 0) manager->DownPet(a);
                    manager->UpPet(p, s);
                    changed = true;
                }
            } else if (s < 1) {
                manager->DownPet(p);
                changed = true;
            } else if (a == 0) {
                // Taken down first, so the pet is not up on two slots during the move.
                manager->DownPet(p);
                manager->UpPet(p, s);
                changed = true;
            } else {
                manager->ChangePet(p, a);
                changed = true;
            }
            RefreshWindow();
        }
    } else if (p > 0 && s > 0) {
        Dbg::Log("pos is locked, drop refused");
    }
    // Reached by refused drops too, so the picture and the picked pet do not linger. selectSlotId
    // is left alone, as it follows the pointer and not the drag.
    isDragging_ = false;
    PetManager::selectPetId = -1;
    SetShown(refs_.selectPetTr, false);
    GameSession::Instance().OnRedPointChanged.Raise();
    // Runs last, when the drag state is cleared and the bar redrawn, and only if the manager was
    // asked for a change.
    if (changed && OnChanged) OnChanged();
}

}  // namespace bloomhold
