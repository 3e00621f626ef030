#pragma once
// PetNewWindow: the pet screen (Normal, full screen), opened by the main screen's pet tab under
// the id PetWindow. Every pet as a card in the grid ("List/Pet1.." in display order,
// PetManager::GetSortPetData: owned pets first), the six place cards ("Slots/Slot1..6"), the
// drag bar ("Bar", PetChoiceUI), the placed pets' total damage per second with the change of
// the last action, and the summary of their skill bonuses. It holds one game-time pause from
// its showing to the end of its closing ("BtnClose").
//
// - The views are made once (by the template, or when the window starts) and re-bound on every redraw, so a pet moves between views when
//   the order changes.
// - An open place card starts select mode: owned pets show "BtnSelect", which places the pet
//   there; leaving (a selection, a take-down, closing) redraws the grid.
// - A bought place redraws the cards at once; a bought pet redraws the grid 2 s (real time)
//   later, once the reward popup has granted it.
// - With no pet placed the summary rows are hidden.

#include <cstdint>
#include <functional>
#include <vector>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "meta/pets/PetSkillSummary.h"

namespace engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace bloomhold {

class PetArrangeCardBG;
class PetChoiceUI;
class PetViewItem;

struct PetNewWindowRefs {
    // The views the template made (one per pet of the table), then made on demand by makeView.
    std::vector<engine::Ref<PetViewItem>> views;
    // Makes the index-th pet view under the grid's content (the view template).
    std::function<PetViewItem&(engine::GameObject& parent, std::size_t index)> makeView;
    // Makes one summary row under the summary's container.
    std::function<PetSkillItem&(engine::GameObject& parent, std::size_t index)> makeSkillRow;
    engine::Ref<engine::GameObject> objDpsUP, objDpsDown;
    engine::Ref<engine::Text> textDpsUP, textDpsDown, textDPSTotal;
    engine::Ref<engine::GameObject> PrefabPetViewParent;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::GameObject> PrefabPetSkillParent;
    engine::Ref<engine::Button> btnClose;
    std::vector<engine::Ref<PetArrangeCardBG>> PetArrangePos;
    engine::Ref<PetChoiceUI> choice;
};

class PetNewWindow : public UIBaseWindow {
public:
    explicit PetNewWindow(PetNewWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::PetWindow; }

    void Show() override;
    void Hide() override;
    void HideComplete() override;

    void RefreshPetViews();
    void RefreshArrangeGrid();
    void EnterSelectMode();
    void ExitSelectMode();
    float GetTotalDps() const;
    void RefreshDpsTotal();
    void ShowDpsChange();
    void StartDelayedRefresh();

    const std::vector<engine::Ref<PetViewItem>>& Views() const { return petViews_; }
    const std::vector<SkillBonusSummary>& SkillSummary() const { return skillSummary_; }
    std::size_t ShownSkillRows() const;
    bool InSelectMode() const { return selectMode_; }
    const PetNewWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    void CreatePetViews();
    void FillSkillSummary();
    void ReleasePause();
    engine::Routine DelayedRefresh();

    PetNewWindowRefs refs_;
    std::vector<engine::Ref<PetViewItem>> petViews_;
    std::vector<engine::Ref<PetSkillItem>> skillRows_;
    std::vector<SkillBonusSummary> skillSummary_;
    float lastDpsTotal_ = 0.0f;
    bool selectMode_ = false;
    bool holdsPause_ = false;
    engine::RoutineHandle delayedRefresh_;
};

}  // namespace bloomhold
