/*
 * Redraws the pet screen around one stored number, the last damage total. Start wires the close
 * button and the callbacks from the purchase window and the drag bar; Show draws everything and
 * takes the pause, which HideComplete gives back. Callbacks that change the placed pets compare
 * the new total with the stored one before overwriting it, so ShowDpsChange has to run before
 * RefreshDpsTotal. A place card's click turns select mode on for the pet views, and a selection, a
 * take-down or closing turns it off.
 */
#include "meta/pets/PetNewWindow.h"

#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "battle/hooks/BattleSound.h"
#include "battle/pets/PetManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/log/Dbg.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/time/TimeController.h"
#include "foundation/util/CommonUtil.h"
#include "meta/pets/PetArrangeCard.h"
#include "meta/pets/PetChoice.h"
#include "meta/pets/PetDetailEnsureWindow.h"
#include "meta/pets/PetUi.h"
#include "meta/pets/PetViewItem.h"

namespace bloomhold {

namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

}  // namespace

void PetNewWindow::Start() {
    CreatePetViews();
    if (engine::Button* b = refs_.btnClose.Get())
        CommonUtil::AddClickListener(*b, *this, [this] {
            PlayBattleSound("MainPopClose");
            Hide();
        });
    // The two purchase actions below are static and can outlive this window, so they hold a Ref
    // and check it on each call instead of capturing this. Assigning them replaces the handler set
    // before.
    const engine::Ref<PetNewWindow> self(this);
    PetDetailEnsureWindow::OnBuyGridAction = [self] {
        if (PetNewWindow* w = self.Get()) w->RefreshArrangeGrid();
    };
    PetDetailEnsureWindow::OnBuyPetAction = [self] {
        if (PetNewWindow* w = self.Get()) w->StartDelayedRefresh();
    };
    if (PetChoiceUI* bar = refs_.choice.Get())
        bar->OnChanged = [self] {
            if (PetNewWindow* w = self.Get()) {
                w->RefreshArrangeGrid();
                w->ShowDpsChange();
                w->RefreshDpsTotal();
                w->RefreshPetViews();
            }
        };
}

// Runs from both Start and Show, whichever comes first. The check for existing views makes the
// second call do nothing, while a missing parent leaves the list empty so that a later call can
// try again.
void PetNewWindow::CreatePetViews() {
    engine::GameObject* parent = refs_.PrefabPetViewParent.Get();
    if (!petViews_.empty() || parent == nullptr) return;
    const std::vector<std::int32_t> ids = PetManager::GetSortPetData();
    const engine::Ref<PetNewWindow> self(this);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Views supplied in refs_ are used first and makeView fills the gaps. With 6 pets and 4
        // supplied views, indexes 4 and 5 are made here.
        PetViewItem* made = i < refs_.views.size() ? refs_.views[i].Get() : nullptr;
        if (made == nullptr && refs_.makeView) made = &refs_.makeView(*parent, i);
        if (made == nullptr) continue;
        PetViewItem& view = *made;
        view.SetData(ids[i]);
        view.OnClickSelectAction = [self] {
            if (PetNewWindow* w = self.Get()) {
                w->ExitSelectMode();
                w->RefreshArrangeGrid();
                w->ShowDpsChange();
                w->RefreshDpsTotal();
                w->RefreshPetViews();
            }
        };
        // This action is a list, so the handler is appended beside others, unlike the single
        // select action above. It is added once per view because the views are made once.
        view.OnClickRefreshAction.push_back([self] {
            if (PetNewWindow* w = self.Get()) {
                w->RefreshPetViews();
                w->ShowDpsChange();
                w->RefreshDpsTotal();
            }
        });
        view.gameObject().SetActive(true);
        petViews_.emplace_back(&view);
    }
}

void PetNewWindow::Show() {
    UIBaseWindow::Show();
    // The views are made before the first redraw even when this showing comes before Start.
    CreatePetViews();
    RefreshDpsTotal();
    RefreshArrangeGrid();
    RefreshPetViews();
    // The total was just stored as the new baseline, so a change left from an earlier showing is
    // hidden.
    SetShown(refs_.objDpsUP, false);
    SetShown(refs_.objDpsDown, false);
    // The flag keeps this to one pause even if Show runs again before HideComplete. It is set only
    // when a controller was there to pause, so Resume is never called without a matching Pause.
    if (!holdsPause_) {
        if (auto time = TimeController::Instance()) {
            time->Pause();
            holdsPause_ = true;
        }
    }
}

void PetNewWindow::Hide() {
    UIBaseWindow::Hide();
    ExitSelectMode();
}

void PetNewWindow::HideComplete() {
    UIBaseWindow::HideComplete();
    ReleasePause();
}

// Does nothing unless this window holds the pause, so repeated calls resume the game once.
void PetNewWindow::ReleasePause() {
    if (!holdsPause_) return;
    holdsPause_ = false;
    if (auto time = TimeController::Instance()) time->Resume();
}

// Binds by position: the i-th pet of the current order goes to the i-th view, and the shorter of
// the two lists sets the end. The drag bar is redrawn only while it is active.
void PetNewWindow::RefreshPetViews() {
    const std::vector<std::int32_t> ids = PetManager::GetSortPetData();
    for (std::size_t i = 0; i < ids.size() && i < petViews_.size(); ++i)
        if (PetViewItem* view = petViews_[i].Get()) view->SetData(ids[i]);
    if (PetChoiceUI* bar = refs_.choice.Get())
        if (bar->IsActiveAndEnabled()) bar->RefreshWindow();
}

void PetNewWindow::RefreshArrangeGrid() {
    const engine::Ref<PetNewWindow> self(this);
    for (const auto& cardRef : refs_.PetArrangePos) {
        PetArrangeCardBG* card = cardRef.Get();
        if (card == nullptr) continue;
        card->SetData();
        // Both card actions are assigned, not appended, so redrawing the grid many times still
        // leaves one handler for each click.
        card->OnClickGridAction = [self] {
            if (PetNewWindow* w = self.Get()) w->EnterSelectMode();
        };
        card->OnClickDownAction = [self] {
            if (PetNewWindow* w = self.Get()) {
                w->ExitSelectMode();
                w->ShowDpsChange();
                w->RefreshDpsTotal();
            }
        };
    }
}

void PetNewWindow::EnterSelectMode() {
    selectMode_ = true;
    for (const auto& view : petViews_)
        if (PetViewItem* v = view.Get()) v->EnterSelect(true);
    // Position 1 is the top of the list, where the sort order puts the owned pets that can be
    // selected.
    if (engine::ScrollRect* scroll = refs_.scroll.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void PetNewWindow::ExitSelectMode() {
    selectMode_ = false;
    for (const auto& view : petViews_)
        if (PetViewItem* v = view.Get()) v->EnterSelect(false);
    // The views are bound again after the mode is off, so callers of ExitSelectMode get a redrawn
    // list without asking for it.
    RefreshPetViews();
}

// Sums over the placed pets only, by their ids; with none placed the total is 0.
float PetNewWindow::GetTotalDps() const {
    const PetCollection& pets = PetCollection::Instance();
    float total = 0.0f;
    for (const auto& [petId, slot] : pets.ActivePets.GetValue()) total += pets.GetPetDps(petId);
    return total;
}

// Overwrites the baseline that ShowDpsChange compares against. Called first, it would make the
// difference 0 and no change would be shown.
void PetNewWindow::RefreshDpsTotal() {
    skillSummary_ = BuildSkillSummary();
    FillSkillSummary();
    lastDpsTotal_ = GetTotalDps();
    SetLabel(refs_.textDPSTotal, pet_ui::F2(lastDpsTotal_));
}

// Both marks are hidden first, so an equal total shows neither. With 12.5 stored and a new total
// of 10, the down mark shows 2.5; the label takes the size of the change without a sign.
void PetNewWindow::ShowDpsChange() {
    SetShown(refs_.objDpsUP, false);
    SetShown(refs_.objDpsDown, false);
    const float total = GetTotalDps();
    if (total < lastDpsTotal_) {
        SetLabel(refs_.textDpsDown, pet_ui::F2(lastDpsTotal_ - total));
        SetShown(refs_.objDpsDown, true);
    } else if (total > lastDpsTotal_) {
        SetLabel(refs_.textDpsUP, pet_ui::F2(total - lastDpsTotal_));
        SetShown(refs_.objDpsUP, true);
    }
}

void PetNewWindow::FillSkillSummary() {
    // With no pet placed the old rows would tell of bonuses that are gone: hide them all.
    if (skillSummary_.empty()) Dbg::Log("do not have data");
    // Rows are kept and reused, never removed. With 5 rows and 3 bonuses, rows 3 and 4 are hidden
    // here and rows 0 to 2 are filled below.
    for (std::size_t i = skillSummary_.size(); i < skillRows_.size(); ++i)
        if (PetSkillItem* row = skillRows_[i].Get()) row->gameObject().SetActive(false);
    engine::GameObject* parent = refs_.PrefabPetSkillParent.Get();
    for (std::size_t i = 0; i < skillSummary_.size(); ++i) {
        // The index rises by one, so it equals the row count exactly when the next row is missing.
        // If no row can be made, the remaining bonuses are left out.
        if (i == skillRows_.size()) {
            if (parent == nullptr || !refs_.makeSkillRow) return;
            skillRows_.emplace_back(&refs_.makeSkillRow(*parent, i));
        }
        PetSkillItem* row = skillRows_[i].Get();
        if (row == nullptr) continue;
        row->SetData(skillSummary_[i].iconSprite, skillSummary_[i].totalValue, skillSummary_[i].showPercent);
        row->gameObject().SetActive(true);
    }
}

std::size_t PetNewWindow::ShownSkillRows() const {
    std::size_t n = 0;
    for (const auto& row : skillRows_)
        if (const PetSkillItem* r = row.Get(); r != nullptr && r->gameObject().ActiveSelf()) ++n;
    return n;
}

void PetNewWindow::StartDelayedRefresh() {
    if (!gameObject().ActiveInHierarchy()) return;  // the next showing redraws anyway
    // Stopping the earlier wait means a second purchase within the delay restarts it, and one
    // redraw follows instead of two.
    delayedRefresh_.Stop();
    delayedRefresh_ = StartRoutine(DelayedRefresh());
}

engine::Routine PetNewWindow::DelayedRefresh() {
    // The wait uses real time because this window holds the game-time pause while it is shown, and
    // a game-time wait would not advance.
    co_await engine::WaitRealSeconds(2.0);
    RefreshPetViews();
}

}  // namespace bloomhold
