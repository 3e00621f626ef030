#pragma once
// SettingWindow (Popup, HidePopup, Penetrate): sound and vibration switches, the privacy,
// terms, store and social links (texts of the configuration tables, opened through OpenLink),
// and the app's version. Game time stands still from its opening to its closing, whoever
// closes it (it holds one pause at most). The first press of the social button grants 50 stars
// through the reward popup and sets "IsFollowedFB"; later presses only open the page.
// Buttons: BtnClose, BtnPrivacyPolicy, BtnTermsOfService, BtnSound, BtnVibration, BtnStore,
// BtnFacebook; looks SoundOn/SoundOff, VibrationOn/VibrationOff, FBReward; text Version.

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace bloomhold {

struct SettingWindowRefs {
    engine::Ref<engine::Button> btnClose, btnPrivacyPolicy, btnTermsOfService, btnSound, btnVibration, btnStore;
    engine::Ref<engine::Button> btnFacebook;    // the social page
    engine::Ref<engine::Button> btnStoreApple;  // kept for the other store; nothing binds it
    engine::Ref<engine::GameObject> objSoundOn, objSoundOff, objVibrationOn, objVibrationOff;
    engine::Ref<engine::GameObject> objFBReward;  // the social button's reward badge
    engine::Ref<engine::Text> textVersion;
};

class SettingWindow : public UIBaseWindow {
public:
    static constexpr const char* kSocialReward = "50";

    explicit SettingWindow(SettingWindowRefs refs = {}) : refs_(std::move(refs)) {}
    ~SettingWindow() override;

    WindowName GetWindowName() const override { return WindowName::SettingWindow; }
    WindowType GetWindowType() const override { return WindowType::Popup; }
    DisplayType GetDisplayType() const override { return DisplayType::HidePopup; }
    LucencyType GetLucencyType() const override { return LucencyType::Penetrate; }

    void Show() override;
    void Hide() override;

    void OnClickClose();
    void OnClickPrivacyPolicy();
    void OnClickTermsOfService();
    void OnClickSound();
    void OnClickVibration();
    void OnClickStore();
    void OnClickSocial();
    void RefreshSound();
    void RefreshVibration();
    void RefreshSocialReward();
    void RefreshVersion();

    bool HoldsPause() const { return holdsPause_; }
    const SettingWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    void ReleasePause();

    SettingWindowRefs refs_;
    bool holdsPause_ = false;
};

}  // namespace bloomhold
