#pragma once
// TalkDisplay: a speech panel of the tutorial: the speaker's name and portrait and a text typed
// at 10 characters per second. A press on the panel while the text is typing shows it whole
// (which runs the finish action given to Show); a press after that runs the one-time next
// action, if one is registered, exactly once. The panel object is the press area: a
// full-screen one for panels with a dim, the box only for the no-mask panels.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bloomhold {

class TypewriterEffect;

struct TalkDisplayRefs {
    engine::Ref<TypewriterEffect> typewriterEffect;
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> bg;  // the box's background (looks only)
};

class TalkDisplay : public CachedComponent, public engine::IPointerClickHandler {
public:
    static constexpr int kCharsPerSecond = 10;

    TalkDisplay() = default;
    explicit TalkDisplay(TalkDisplayRefs refs) : refs_(std::move(refs)) {}

    // Shows the panel with `name`, the portrait `spriteName` of atlas `atlasName` (none when
    // either is empty or unknown) and starts typing `text`; `onDone` runs when typing ends.
    void Show(const std::string& name, const std::string& text, std::function<void()> onDone,
              const std::string& atlasName, const std::string& spriteName);
    void Hide();
    // The action the next press after the typing runs, once.
    void RegisterNextGuide(std::function<void()> action) { onNext_ = std::move(action); }
    bool HasNextAction() const { return static_cast<bool>(onNext_); }

    void OnPointerClick(engine::PointerEventData& e) override;
    // What a click does (also for code that presses the panel).
    void Press();

    const TalkDisplayRefs& Refs() const { return refs_; }

private:
    TalkDisplayRefs refs_;
    std::function<void()> onNext_;
};

}  // namespace bloomhold
