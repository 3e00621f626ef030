/*
 * Reveals a text over successive frames, cutting the visible prefix from the elapsed time each
 * frame instead of appending to the label. Show resets the typing state, Update redraws and then
 * advances the clock, and FinishType ends the run, whether Update reaches the end or a caller cuts
 * it short.
 */
#include "screens/guide/TypewriterEffect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace bloomhold {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

}  // namespace

std::size_t TypewriterEffect::CharacterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

std::string TypewriterEffect::Prefix(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i])) continue;
        // The cut falls on the lead byte of the first character left out. A two-byte character
        // followed by "1" with count 1 returns at i = 2, both bytes kept.
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}

engine::Text* TypewriterEffect::TextElement() { return CachedSibling(text_); }

void TypewriterEffect::Show(std::string text, std::function<void()> onFinished, int charsPerSecond) {
    fullText_ = std::move(text);
    length_ = CharacterCount(fullText_);
    // A text still being typed is replaced here, and its action is dropped uncalled.
    onFinished_ = std::move(onFinished);
    elapsed_ = 0.0f;
    isTyping = true;
    charsPerSecond_ = std::max(1, charsPerSecond);
    if (engine::Text* label = TextElement()) label->SetText("");
}

void TypewriterEffect::Update() {
    if (!isTyping) return;
    const double shown = std::trunc(static_cast<double>(elapsed_) * charsPerSecond_);
    // Strictly greater, so the full text stays up for one more character's time: 3 characters at
    // 10 per second finish at count 4, about 0.4 s in.
    if (shown > static_cast<double>(length_)) {
        FinishType();
        return;
    }
    if (engine::Text* label = TextElement()) label->SetText(Prefix(fullText_, static_cast<std::size_t>(shown)));
    elapsed_ += engine::Time::UnscaledDeltaTime();
}

void TypewriterEffect::FinishType() {
    if (!isTyping) return;
    isTyping = false;
    elapsed_ = 0.0f;
    if (engine::Text* label = TextElement()) label->SetText(fullText_);
    // Taken first: the action may start the next text on this same effect.
    std::function<void()> finished = std::move(onFinished_);
    onFinished_ = nullptr;
    if (finished) finished();
}

}  // namespace bloomhold
