#include "meta/scene/MetaScene.h"

#include "battle/hooks/BattleHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/stores/StoreHooks.h"
#include "meta/popups/RatePrompt.h"
#include "meta/quest/QuestManager.h"
#include "screens/hooks/ScreenHooks.h"

namespace bloomhold {

void BuildMetaScene(engine::Scene& scene) {
    QuestManager& quests = scene.CreateObject("QuestManager").AddComponent<QuestManager>();
    // The first manager hears the battle's reports; a second one stays deaf.
    Seam<IBattleQuests>& seam = BattleHooks::Instance().quests;
    if (!seam) seam.Install(quests);
    // The same one answers the quest-complete banner's claim and tells the screens of changes.
    ScreenHooks& screens = ScreenHooks::Instance();
    if (!screens.questClaims) screens.questClaims.Install(quests);
    if (!screens.questNews) screens.questNews.Install(quests);
    // And the stores' gains and the claimable count.
    StoreHooks& stores = StoreHooks::Instance();
    if (!stores.questGains) stores.questGains.Install(quests);
    if (!stores.claimableQuests) stores.claimableQuests.Install(quests);
    // The rating prompt's answers for the mission cycle; the first one stays.
    RatePrompt& prompt = scene.CreateObject("RatePrompt").AddComponent<RatePrompt>();
    if (!BattleHooks::Instance().rate) BattleHooks::Instance().rate.Install(prompt);
}

}  // namespace bloomhold
