/*
 * Runs quest banners one after another and shows two other kinds of tip on demand. A completed
 * quest enters a queue, and isShowingQuestTip_ decides whether the next one may start. Starting
 * one sets the flag and a timer; Hide clears both and asks for the next, so the timer, a claim and
 * a direct call end a banner the same way.
 */
#include "screens/tips/UITipsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/QuestData.h"
#include "screens/tips/Tips.h"
#include "screens/tips/UIQuestTips.h"

namespace bloomhold {

void UITipsManager::CompleteQuest(std::int32_t questId) {
    if (!GuideProgress::Instance().IsQuestUnlocked()) return;
    pendingQuestIds_.push_back(questId);
    TryShowNext();
}

void UITipsManager::TryShowNext() {
    if (!isShowingQuestTip_ && !pendingQuestIds_.empty()) ShowNextQuestTip();
}

void UITipsManager::ShowNextQuestTip() {
    questId_ = pendingQuestIds_.front();
    pendingQuestIds_.pop_front();
    // A claimed quest is dropped; one without a row goes to the banner, which logs it.
    const QuestData& quests = QuestData::Instance();
    if (quests.quests.Find(questId_) != nullptr && quests.IsQuestClaimed(questId_)) return;
    // Flag and timer are set even without a banner object, so the queue still moves on after 15 s.
    isShowingQuestTip_ = true;
    if (UIQuestTips* banner = refs_.questTips.Get()) banner->Init(questId_);
    StartRoutine(AutoHide());
}

engine::Routine UITipsManager::AutoHide() {
    co_await engine::WaitSeconds(kQuestTipSeconds);
    Hide();
}

void UITipsManager::Hide() {
    // Ends the current banner's timer, which would otherwise close the following banner early.
    StopAllRoutines();
    if (!isShowingQuestTip_) return;
    if (UIQuestTips* banner = refs_.questTips.Get()) banner->Release();
    // Cleared first, because TryShowNext does nothing while it is set.
    isShowingQuestTip_ = false;
    TryShowNext();
}

void UITipsManager::CheckHide(std::int32_t questId) {
    (void)questId;
    UIQuestTips* banner = refs_.questTips.Get();
    if (isShowingQuestTip_ && banner != nullptr && banner->QuestId() != 0) Hide();
}

void UITipsManager::ShowTips() {
    engine::GameObject* copy = engine::Instantiate(refs_.tipsPrefab, &gameObject());
    if (copy == nullptr) return;  // logged by the template store
    if (Tips* tips = copy->GetComponent<Tips>())
        tips->Show();
    else
        engine::Destroy(copy);
}

void UITipsManager::ShowAdTips() {
    engine::GameObject* tip = refs_.adTips.Get();
    if (tip == nullptr) return;
    tip->SetActive(true);
    // Without this, a second call 1.0 s into a 1.5 s clip would be hidden by the first call's
    // timer after only 0.5 s.
    CancelAllInvokes();
    // The tip goes away at the end of its clip rather than staying up for good.
    Invoke("HideAdTips", [this] {
        if (engine::GameObject* shown = refs_.adTips.Get()) shown->SetActive(false);
    }, refs_.adTipsClip);
}

}  // namespace bloomhold
