/*
 * Passes the text through the session, so it must be stored before the window opens and Show reads
 * it.
 */
#include "screens/tips/SlideToastWindow.h"

#include "UIFrameWork/manager/UIManager.h"
#include "engine/ui/Text.h"
#include "foundation/session/GameSession.h"

namespace bloomhold {

void SlideToastWindow::Toast(std::string text) {
    GameSession::Instance().toastText = std::move(text);
    if (auto ui = UIManager::Instance()) ui->ShowWindow(WindowName::SlideToastWindow);
}

void SlideToastWindow::Show() {
    UIBaseWindow::Show();
    if (engine::Text* text = detailText_.Get()) text->SetText(GameSession::Instance().toastText);
}

void SlideToastWindow::ShowComplete() {
    UIBaseWindow::ShowComplete();
    // Drops a countdown left from before, which could close this showing early.
    StopAllRoutines();
    StartRoutine(CloseLater());
}

engine::Routine SlideToastWindow::CloseLater() {
    co_await engine::WaitRealSeconds(kShowSeconds);
    Hide();
}

}  // namespace bloomhold
