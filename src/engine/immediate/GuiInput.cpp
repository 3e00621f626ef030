/*
 * Moves queued keyboard reports and wheel turns into one pass, stopping where a key would change
 * state a second time.
 */
#include "engine/immediate/GuiInput.h"

namespace engine {

void GuiInput::TakePass(Pass& pass) {
    pass.text.clear();
    pass.wheel = wheel_;
    wheel_ = 0.0f;
    std::array<bool, kGuiKeyCount> changed{};
    while (!queue_.empty()) {
        Report& r = queue_.front();
        if (r.kind == Kind::Text) {
            pass.text += r.text;
        } else {
            const auto k = static_cast<std::size_t>(r.key);
            if (k >= kGuiKeyCount) {
                queue_.pop_front();
                continue;
            }
            const bool down = r.kind == Kind::KeyDown;
            // Down then up of A: the first pass sets held and stops at the release, the next
            // clears it. A repeated press changes nothing and is dropped.
            if (pass.held[k] != down) {
                if (changed[k]) break;  // its second change waits for the next pass
                changed[k] = true;
                pass.held[k] = down;
            }
        }
        queue_.pop_front();
    }
}

}  // namespace engine
