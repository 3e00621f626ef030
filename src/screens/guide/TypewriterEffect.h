#pragma once
// TypewriterEffect: types a text out on its Text element, character by character, in real
// (unscaled) time so it goes on while game time stands still. Each frame while typing it shows
// the first trunc(elapsed x charsPerSecond) characters, then adds the frame's unscaled time;
// once that count exceeds the text's length it finishes instead. FinishType (only while
// typing) shows the whole text and calls the finish action once. Characters are UTF-8 code
// points, so a character is never cut in half. Lives on the object of the Text it types into.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class Text;
}

namespace bloomhold {

class TypewriterEffect : public CachedComponent {
public:
    // Starts typing `text`; `charsPerSecond` below 1 types at 1.
    void Show(std::string text, std::function<void()> onFinished, int charsPerSecond);
    // Shows the whole text and calls the finish action; nothing when not typing.
    void FinishType();

    bool isTyping = false;
    int CharsPerSecond() const { return charsPerSecond_; }
    float Elapsed() const { return elapsed_; }
    const std::string& FullText() const { return fullText_; }

    // The first `count` UTF-8 characters of `text` (all of it when shorter).
    static std::string Prefix(const std::string& text, std::size_t count);
    static std::size_t CharacterCount(const std::string& text);

protected:
    void Update() override;

private:
    engine::Text* TextElement();

    int charsPerSecond_ = 10;
    float elapsed_ = 0.0f;
    std::string fullText_;
    std::size_t length_ = 0;
    std::function<void()> onFinished_;
    engine::Ref<engine::Text> text_;
};

}  // namespace bloomhold
