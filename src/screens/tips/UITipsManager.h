#pragma once
// UITipsManager: short messages that do not stop play.
// - Quest-complete banners: CompleteQuest(id) queues the quest (only while the quest tab is
//   unlocked) and shows the next one when no banner is up. A banner stays 15 s of game time,
//   until a claim (CheckHide, from the quest manager) or Hide; then the next queued one shows.
//   A queued quest already claimed when its turn comes is dropped and the rest of the queue
//   waits for the next CompleteQuest or Hide.
// - ShowTips(): a copy of the floating-tip template ("UI\Tips") that removes itself after its
//   clip's length in game time.
// - ShowAdTips(): shows the ad tip ("Video not ready") for its clip's length in game time.
// Reached through Instance(); the UI scene builds the one the game uses (BuildTipsLayer).

#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "foundation/core/SingletonComponent.h"

namespace engine {
class GameObject;
}

namespace bloomhold {

class UIQuestTips;

struct UITipsManagerRefs {
    engine::Ref<UIQuestTips> questTips;
    std::string tipsPrefab = "UI\\Tips";  // the floating tip's template
    engine::Ref<engine::GameObject> adTips;
    float adTipsClip = 1.5f;  // seconds the ad tip shows
};

class UITipsManager : public SingletonComponent<UITipsManager> {
public:
    static constexpr float kQuestTipSeconds = 15.0f;

    UITipsManager() = default;
    explicit UITipsManager(UITipsManagerRefs refs) : refs_(std::move(refs)) {}

    void CompleteQuest(std::int32_t questId);
    // Any claim takes the banner down (the id is not compared).
    void CheckHide(std::int32_t questId);
    void Hide();
    void ShowTips();
    void ShowAdTips();

    bool IsShowingQuestTip() const { return isShowingQuestTip_; }
    std::int32_t QuestId() const { return questId_; }
    std::size_t PendingCount() const { return pendingQuestIds_.size(); }
    const UITipsManagerRefs& Refs() const { return refs_; }

private:
    void TryShowNext();
    void ShowNextQuestTip();
    engine::Routine AutoHide();

    UITipsManagerRefs refs_;
    std::deque<std::int32_t> pendingQuestIds_;
    bool isShowingQuestTip_ = false;
    std::int32_t questId_ = 0;
};

}  // namespace bloomhold
