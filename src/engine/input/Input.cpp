/*
 * Static reads over the current engine's InputSystem, which is looked up afresh on each call, so
 * nothing here outlives an engine. The touches change only while InputSystem::CollectInput runs,
 * so reads made later in the same frame agree with each other. The mouse is the front touch of the
 * list.
 */
#include "engine/input/Input.h"

#include <stdexcept>

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// The pointer goes into the system's own touch list, so use it at once and don't keep it across
// frames.
const Touch* Primary() {
    const InputSystem* s = InputSystem::CurrentOrNull();
    if (s == nullptr || s->Touches().empty()) return nullptr;
    return &s->Touches().front();
}

}  // namespace

int Input::TouchCount() {
    const InputSystem* s = InputSystem::CurrentOrNull();
    return s ? static_cast<int>(s->Touches().size()) : 0;
}

Touch Input::GetTouch(int i) {
    const InputSystem* s = InputSystem::CurrentOrNull();
    // Negative indexes are refused before the cast to the unsigned size type.
    if (s == nullptr || i < 0 || static_cast<std::size_t>(i) >= s->Touches().size())
        throw std::out_of_range("no touch " + std::to_string(i) + " this frame");
    return s->Touches()[static_cast<std::size_t>(i)];
}

std::vector<Touch> Input::Touches() {
    const InputSystem* s = InputSystem::CurrentOrNull();
    return s ? s->Touches() : std::vector<Touch>{};
}

Vec2 Input::MousePosition() {
    const InputSystem* s = InputSystem::CurrentOrNull();
    return s ? s->PointerPosition() : Vec2{};
}

bool Input::GetMouseButton(int button) {
    const Touch* t = Primary();
    return button == 0 && t != nullptr && !t->IsOver();
}

bool Input::GetMouseButtonDown(int button) {
    const Touch* t = Primary();
    return button == 0 && t != nullptr && t->phase == TouchPhase::Began;
}

// A canceled touch counts as lifted too, so a press cut off by a pause still gets its button-up.
bool Input::GetMouseButtonUp(int button) {
    const Touch* t = Primary();
    return button == 0 && t != nullptr && t->IsOver();
}

bool Input::GetBackKeyDown() {
    const InputSystem* s = InputSystem::CurrentOrNull();
    return s != nullptr && s->BackKeyDown();
}

Vec3 Input::Acceleration() {
    const InputSystem* s = InputSystem::CurrentOrNull();
    return s ? s->Acceleration() : Vec3{0.0f, -1.0f, 0.0f};
}

}  // namespace engine
