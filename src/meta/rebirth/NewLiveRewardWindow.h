#pragma once
// NewLiveRewardWindow (Top): flashes the diamonds of the rebirth in progress
// (GameSession::rebornReward, already paid) while the rebirth animation ends, and closes
// itself as soon as its opening animation has finished.

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace bloomhold {

struct NewLiveRewardWindowRefs {
    engine::Ref<engine::Text> rewardCount;
};

class NewLiveRewardWindow : public UIBaseWindow {
public:
    explicit NewLiveRewardWindow(NewLiveRewardWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::NewLiveRewardWindow; }
    WindowType GetWindowType() const override { return WindowType::Top; }

    void Show() override;
    void ShowComplete() override;

    const NewLiveRewardWindowRefs& Refs() const { return refs_; }

private:
    NewLiveRewardWindowRefs refs_;
};

}  // namespace bloomhold
