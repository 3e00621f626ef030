#pragma once
// The bestiary's template and its place in the UI scene: RegisterChartWindows (called by
// RegisterMetaWindows) gives the window id PlayerInfoWindow the bestiary (ChartsWindow).
//
//   PlayerInfoWindow         ChartsWindow (Normal)
//     Backdrop, Title, BtnClose
//     Tabs/BtnPlayer, Tabs/BtnZombie, Tabs/BtnInfo
//     Stars/CountStarTxt     stars left / all stars (the two list tabs)
//     PlayerPart             CountPlayerTxt, List/Content/Chart0..  (ChartItem)
//     ZombiePart             CountZombieTxt, List/Content/Chart0..  (ChartItem)
//     InfoPart               TxtPlayTime, TxtLandingDays, TxtMaxLevel, TxtTimeTravelTimes,
//                            TxtPlayerMaxLevel, TxtChanceRedBeans, TxtRedBeanAttack,
//                            TxtUnlockPets, TxtTotalPetAttack, TxtGetCoins, TxtGetSunLight,
//                            TxtGetStars (each beside its caption)
//   An entry: Light, Icon, DesTxt, Reward/RewardTxt; the entry itself is the button.

namespace engine {
class GameObject;
}

namespace bloomhold {

class ChartItem;

void RegisterChartWindows();

void BuildChartsWindow(engine::GameObject& root);
// One entry named "Chart<index>" under a list's content.
ChartItem& BuildChartItem(engine::GameObject& content);

}  // namespace bloomhold
