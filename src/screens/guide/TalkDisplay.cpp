/*
 * Fills whichever parts the panel has and turns each press into one of two things, chosen by the
 * typewriter's isTyping: finishing the text or running the next action, never both.
 */
#include "screens/guide/TalkDisplay.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/pools/AtlasUtil.h"
#include "screens/guide/TypewriterEffect.h"

namespace bloomhold {

void TalkDisplay::Show(const std::string& name, const std::string& text, std::function<void()> onDone,
                       const std::string& atlasName, const std::string& spriteName) {
    if (engine::Text* label = refs_.nameTxt.Get()) label->SetText(name);
    if (engine::Image* portrait = refs_.icon.Get()) {
        // A null sprite replaces the previous speaker's portrait, which would otherwise stay on
        // the panel.
        portrait->SetSprite(atlasName.empty() || spriteName.empty() ? nullptr : AtlasUtil::GetSprite(atlasName, spriteName));
    }
    if (TypewriterEffect* typer = refs_.typewriterEffect.Get()) typer->Show(text, std::move(onDone), kCharsPerSecond);
    gameObject().SetActive(true);
}

// Hiding leaves onNext_ in place, and so does Show: a registered action waits until a press runs
// it or another replaces it.
void TalkDisplay::Hide() { gameObject().SetActive(false); }

void TalkDisplay::OnPointerClick(engine::PointerEventData&) { Press(); }

void TalkDisplay::Press() {
    TypewriterEffect* typer = refs_.typewriterEffect.Get();
    if (typer != nullptr && typer->isTyping) {
        typer->FinishType();
        return;
    }
    // Cleared before the call, so an action registered by it stays for the next press.
    std::function<void()> next = std::move(onNext_);
    onNext_ = nullptr;
    if (next) next();
}

}  // namespace bloomhold
