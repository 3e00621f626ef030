#pragma once
// ChartsWindow: the bestiary, in three tabs. It stands in the scene under the window id
// PlayerInfoWindow (the main screen's bestiary button opens that id); no other window holds
// the id. Game time stands still while it is open.
//
// - Plants ("BtnPlayer"): every hero form in table order; a form above the current one is
//   locked and reads "Lv.n Unlock" (n its unlock level), else its name.
// - Zombies ("BtnZombie"): every kind of the bestiary's list; one never met reads "???".
// - Both list tabs count the entries unlocked ("3/7") and the stars still to claim over all
//   stars ("120/180", locked entries included).
// - Info ("BtnInfo"): the lifetime statistics from the progress and quest stores.
// - "BtnClose" closes it. The entries are made once per tab and redrawn at every visit.

#include <functional>
#include <vector>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"
#include "meta/popups/PopupPause.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace bloomhold {

class ChartItem;

struct ChartsWindowRefs {
    engine::Ref<engine::Button> btnClose, btnPlayer, btnInfo, btnZombie;
    engine::Ref<engine::GameObject> playerPart, infoPart, zombiePart;
    engine::Ref<engine::GameObject> playerContent, zombieContent;
    // Make one entry under a list (the two entry templates).
    std::function<ChartItem&(engine::GameObject& content)> makePlayerChart;
    std::function<ChartItem&(engine::GameObject& content)> makeZombieChart;
    engine::Ref<engine::Text> countPlayerTxt, countZombieTxt;
    engine::Ref<engine::Text> countStarTxt;  // its parent shows on the two list tabs only
    engine::Ref<engine::Text> txtPlayTime, txtLandingDays, txtMaxLevel, txtTimeTravelTimes, txtPlayerMaxLevel,
        txtChanceRedBeans, txtRedBeanAttack, txtUnlockPets, txtTotalPetAttack, txtGetCoins, txtGetSunLight, txtGetStars;
};

class ChartsWindow : public UIBaseWindow {
public:
    static constexpr int kColumns = 3;
    static constexpr float kCellWidth = 300.0f;
    static constexpr float kCellHeight = 340.0f;

    explicit ChartsWindow(ChartsWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::PlayerInfoWindow; }

    void Show() override;
    void Hide() override;

    void RefreshPlayerTab();
    void ShowZombieTab();
    void ShowInfoTab();
    void OnCloseClick();

    const std::vector<engine::Ref<ChartItem>>& PlayerItems() const { return playerItems_; }
    const std::vector<engine::Ref<ChartItem>>& ZombieItems() const { return zombieItems_; }
    const ChartsWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    void ShowPart(const engine::Ref<engine::GameObject>& part);
    void SetStarCounter(bool shown, int left, int total);
    static void LayOut(std::vector<engine::Ref<ChartItem>>& items, engine::GameObject* content);

    ChartsWindowRefs refs_;
    std::vector<engine::Ref<ChartItem>> playerItems_;
    std::vector<engine::Ref<ChartItem>> zombieItems_;
    bool playerItemsBuilt_ = false;
    bool zombieItemsBuilt_ = false;
    PopupPause pause_;
};

}  // namespace bloomhold
