#pragma once
// RateWindow (Top): the rating prompt the mission cycle offers at fixed positions (1, the
// one-time prompt at mission 15, and the missions 71, 155, 201 and 251). A row of star buttons
// ("Stars/BtnStar1".."BtnStar5") lights that many stars; "BtnSubmit" takes no press until a
// star was chosen. Game time stands still while it is open.
// - A full rating opens the store page, sets "IsRated" (no prompt ever again) and pays 50
//   stars, then 1500 coins, one after the other through the reward popup.
// - Any rating closes the prompt; its position goes to "RatedPos" as soon as the prompt opens,
//   so one position is never offered twice, even when the app ends with the prompt up.
// - The prompt opens at most once per run: once it has been opened, CanShowRateWindow answers
//   false for every position until the app starts again.
// The battle asks CanShowRateWindow and SetRatePos through BattleHooks::rate, answered by
// RatePrompt (RatePrompt.h).

#include <cstdint>
#include <vector>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "meta/popups/PopupPause.h"

namespace engine {
class Animator;
class Button;
class GameObject;
}  // namespace engine

namespace bloomhold {

struct RateWindowRefs {
    std::vector<engine::Ref<engine::Button>> btnStars;   // first star first
    std::vector<engine::Ref<engine::GameObject>> starts;  // the lit stars
    engine::Ref<engine::Button> btnSubmit;
    engine::Ref<engine::GameObject> box;
    engine::Ref<engine::GameObject> opendBox;
    engine::Ref<engine::Animator> boxAni;  // triggers "open" and "close"
};

class RateWindow : public UIBaseWindow {
public:
    static constexpr std::int32_t kFirstPromptPosition = 1;
    static constexpr const char* kStarReward = "50";
    static constexpr const char* kCoinReward = "1500";

    explicit RateWindow(RateWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::RateWindow; }
    WindowType GetWindowType() const override { return WindowType::Top; }

    // False once the player gave a full rating, once the prompt was opened in this run, or
    // for a position already used.
    static bool CanShowRateWindow(std::int32_t position);
    // The position the prompt is opened for (per run).
    static std::int32_t RatePos();
    static void SetRatePos(std::int32_t position);

    void Show() override;
    void Hide() override;

    void SetRating(std::int32_t rating);
    void OnSubmit();

    std::int32_t Rating() const { return rating_; }
    const RateWindowRefs& Refs() const { return refs_; }

protected:
    void Awake() override;

private:
    void ShowStars();

    RateWindowRefs refs_;
    std::int32_t rating_ = 0;
    PopupPause pause_;
};

}  // namespace bloomhold
