/*
 * Runs the settings popup and holds the game's time paused while it is open. Start binds the
 * buttons and brings each look in line with the stored state; after that, a click on a switch
 * changes the state and then calls a refresh that reads it back, so the looks follow the stores
 * and not the click. Show and Hide take and return the pause through holdsPause_.
 */
#include "screens/settings/SettingWindow.h"

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/session/GameSession.h"
#include "foundation/sound/SoundController.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/time/TimeController.h"
#include "foundation/util/CommonUtil.h"
#include "platform/ads/AdService.h"
#include "platform/links/OpenLink.h"
#include "platform/vibration/Vibration.h"

namespace bloomhold {

namespace {

using null_safe::SetShown;

// Without a sound controller the click is silent and the handler carries on.
void PlaySound(SoundType type) {
    if (auto sounds = SoundController::Instance()) sounds->PlaySound(type);
}

}  // namespace

SettingWindow::~SettingWindow() = default;

void SettingWindow::Start() {
    // Takes a member function pointer so that each button needs one line; a button missing from
    // the refs is skipped.
    auto bind = [this](const engine::Ref<engine::Button>& button, void (SettingWindow::*handler)()) {
        if (engine::Button* b = button.Get()) CommonUtil::AddClickListener(*b, *this, [this, handler] { (this->*handler)(); });
    };
    bind(refs_.btnClose, &SettingWindow::OnClickClose);
    bind(refs_.btnPrivacyPolicy, &SettingWindow::OnClickPrivacyPolicy);
    bind(refs_.btnTermsOfService, &SettingWindow::OnClickTermsOfService);
    bind(refs_.btnSound, &SettingWindow::OnClickSound);
    bind(refs_.btnVibration, &SettingWindow::OnClickVibration);
    bind(refs_.btnStore, &SettingWindow::OnClickStore);
    bind(refs_.btnFacebook, &SettingWindow::OnClickSocial);
    // The template leaves this button inactive, and it appears only when the tables give a page.
    // One that is already active is left alone. The address is tested once, here.
    if (engine::Button* social = refs_.btnFacebook.Get(); social != nullptr && !social->gameObject().ActiveSelf())
        social->gameObject().SetActive(!ConfigTables::socialPageUrl.empty());
    RefreshSound();
    RefreshVibration();
    RefreshSocialReward();
    RefreshVersion();
    // The refresh above shows the name the session already holds; the subscription covers an
    // answer that arrives later.
    AdService::OnVersionReceived().Subscribe(*this, [this] { RefreshVersion(); });
}

void SettingWindow::Show() {
    UIBaseWindow::Show();
    AdService::RequestVersion();
    // The flag makes repeated calls count once: two Show calls followed by one Hide give one Pause
    // and one Resume.
    if (!holdsPause_) {
        holdsPause_ = true;
        if (auto time = TimeController::Instance()) time->Pause();
    }
}

void SettingWindow::Hide() {
    UIBaseWindow::Hide();
    ReleasePause();
}

// Does nothing unless this window took the pause, so a Hide without an earlier Show does not
// resume time that something else has stopped.
void SettingWindow::ReleasePause() {
    if (!holdsPause_) return;
    holdsPause_ = false;
    if (auto time = TimeController::Instance()) time->Resume();
}

// Closes through Hide, which also gives the pause back; a path around it would leave time stopped.
void SettingWindow::OnClickClose() {
    PlaySound(SoundType::BtnClose);
    Hide();
}

void SettingWindow::OnClickPrivacyPolicy() {
    PlaySound(SoundType::Btnpress);
    OpenLink(ConfigTables::privacyPolicyUrl);
}

void SettingWindow::OnClickTermsOfService() {
    PlaySound(SoundType::Btnpress);
    OpenLink(ConfigTables::termsOfServiceUrl);
}

void SettingWindow::OnClickStore() {
    PlaySound(SoundType::Btnpress);
    OpenLink(ConfigTables::storePageUrl);
}

void SettingWindow::OnClickSound() {
    // Requested before the switch flips, so the click is played under the old setting: still on
    // when sound is being turned off, still off when it is being turned on.
    PlaySound(SoundType::Btnpress);
    if (auto sounds = SoundController::Instance()) sounds->SetIsSoundOn(!sounds->IsSoundOn());
    RefreshSound();
}

void SettingWindow::OnClickVibration() {
    PlaySound(SoundType::Btnpress);
    Vibration::SetVibrationOn(!Vibration::IsVibrationOn());
    RefreshVibration();
}

void SettingWindow::OnClickSocial() {
    PlaySound(SoundType::Btnpress);
    OpenLink(ConfigTables::socialPageUrl);
    PlayerProgress& progress = PlayerProgress::Instance();
    // The stored flag alone decides on the reward, so it is granted on the first press and later
    // presses just open the page.
    if (!progress.IsFollowedFB.GetValue()) {
        // Set before the reward window is shown, so the reward is already in the session when that
        // window opens.
        GameSession::Instance().pendingReward = RewardInfo{"star", kSocialReward};
        if (auto ui = UIManager::Instance()) ui->ShowWindow(WindowName::RewardWindow);
        progress.IsFollowedFB.SetValue(true);
    }
    // Reads the flag set just above, which takes the badge off the button.
    RefreshSocialReward();
}

void SettingWindow::RefreshSound() {
    auto sounds = SoundController::Instance();
    // A missing controller counts as off, so the Off look shows.
    const bool on = sounds && sounds->IsSoundOn();
    SetShown(refs_.objSoundOn, on);
    SetShown(refs_.objSoundOff, !on);
}

void SettingWindow::RefreshVibration() {
    const bool on = Vibration::IsVibrationOn();
    SetShown(refs_.objVibrationOn, on);
    SetShown(refs_.objVibrationOff, !on);
}

void SettingWindow::RefreshSocialReward() { SetShown(refs_.objFBReward, !PlayerProgress::Instance().IsFollowedFB.GetValue()); }

void SettingWindow::RefreshVersion() {
    if (engine::Text* text = refs_.textVersion.Get()) text->SetText(GameSession::Instance().versionName);
}

}  // namespace bloomhold
