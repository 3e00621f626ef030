/*
 * Turns the reports queued in the feed into one frame's touch list. CollectInput first ages the
 * list left by the previous frame, then passes the queued reports one by one to Apply, which
 * either consumes a report or asks for it to wait. Waiting reports go back into the feed for the
 * next frame. OnApplicationPause works through the same queue, so its cancels take effect at the
 * next CollectInput.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

InputSystem& InputSystem::Of(Engine& engine) {
    if (auto* s = engine.GetService<InputSystem>()) return *s;
    return engine.AddService<InputSystem>();
}

InputSystem* InputSystem::CurrentOrNull() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetService<InputSystem>() : nullptr;
}

const Touch* InputSystem::FindTouch(int fingerId) const {
    for (const auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Unlike FindTouch, skips a touch that has ended but is still listed for this frame.
Touch* InputSystem::Find(int id) {
    for (auto& t : touches_)
        if (t.fingerId == id && !t.IsOver()) return &t;
    return nullptr;
}

void InputSystem::SetScreenSize(int width, int height) {
    if (width < 1 || height < 1) throw std::invalid_argument("screen size must be at least 1 x 1 pixel");
    screen_.width = width;
    screen_.height = height;
    // Also overwrites a safe area set earlier, so set the size first and a custom area after it.
    screen_.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

// Down, Move and Up for one finger reported in a single gap spread over three frames: Began, then
// Moved, then Ended.
bool InputSystem::Apply(const PointerSample& s, std::vector<int>& changed) {
    using Kind = PointerSample::Kind;
    const bool changedThisFrame = std::find(changed.begin(), changed.end(), s.id) != changed.end();
    Touch* t = Find(s.id);
    switch (s.kind) {
        case Kind::Down:
            if (t != nullptr) return true;  // already down: a repeated press is dropped
            // Waiting keeps at most one entry per finger; the ended one is erased at the next
            // CollectInput.
            if (FindTouch(s.id) != nullptr) return false;  // the same finger ended this frame
            touches_.push_back({s.id, s.position, {}, s.position, TouchPhase::Began});
            changed.push_back(s.id);
            return true;
        case Kind::Move:
            if (t == nullptr) return true;  // not down: dropped
            if (t->phase == TouchPhase::Began) return false;
            // Summed because several moves may land in one frame: x going 0, 5, 9 gives 5 + 4 = 9.
            t->deltaPosition += s.position - t->position;
            t->position = s.position;
            t->phase = TouchPhase::Moved;
            if (!changedThisFrame) changed.push_back(s.id);
            return true;
        case Kind::Up:
        case Kind::Cancel:
            if (t == nullptr) return true;
            if (changedThisFrame) return false;
            if (s.kind == Kind::Up) {
                // No move was applied this frame, so the delta is still zero and can be assigned.
                // A cancel carries no position and leaves the last one.
                t->deltaPosition = s.position - t->position;
                t->position = s.position;
            }
            t->phase = s.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            changed.push_back(s.id);
            return true;
    }
    return true;
}

void InputSystem::OnApplicationPause(bool paused) {
    if (!paused) return;
    feed_.Queue().clear();  // reports from before the pause are stale
    // Queued only after the clear, which would otherwise wipe the cancels as well.
    for (const auto& t : touches_)
        if (!t.IsOver()) feed_.PointerCancel(t.fingerId);
}

void InputSystem::CollectInput() {
    // Ended touches were visible for one frame. Erasing them before the queue is read lets a
    // waiting press of the same finger start anew.
    std::erase_if(touches_, [](const Touch& t) { return t.IsOver(); });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Reports that must wait keep their order, and hold back every later report of their finger.
    std::vector<int> changed;
    std::vector<int> held;
    std::deque<PointerSample> later;
    auto& queue = feed_.Queue();
    while (!queue.empty()) {
        PointerSample s = queue.front();
        queue.pop_front();
        const bool isHeld = std::find(held.begin(), held.end(), s.id) != held.end();
        if (isHeld || !Apply(s, changed)) {
            if (!isHeld) held.push_back(s.id);
            later.push_back(s);
        }
    }
    queue = std::move(later);
    acceleration_ = feed_.Acceleration();
    backKeyDown_ = feed_.TakeBackPresses() > 0;
    // With no touches the pointer stays where it was last seen; a touch ending this frame still
    // counts.
    if (!touches_.empty()) lastPointer_ = touches_.front().position;
}

}  // namespace engine
