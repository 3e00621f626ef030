/*
 * Screen reads take a copy of the current input system's ScreenInfo, or the struct's defaults when
 * there is none. The setters go through InputSystem::Of, which adds the system if needed, so a
 * value set early is kept.
 */
#include "engine/input/Screen.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

ScreenInfo Info() {
    const InputSystem* s = InputSystem::CurrentOrNull();
    return s ? s->Screen() : ScreenInfo{};
}

}  // namespace

int Screen::Width() { return Info().width; }
int Screen::Height() { return Info().height; }
float Screen::Dpi() { return Info().dpi; }
Rect Screen::SafeArea() { return Info().safeArea; }

void Screen::SetSize(int width, int height) { InputSystem::Of(Engine::Current()).SetScreenSize(width, height); }
void Screen::SetDpi(float dpi) { InputSystem::Of(Engine::Current()).SetDpi(dpi); }
void Screen::SetSafeArea(Rect area) { InputSystem::Of(Engine::Current()).SetSafeArea(area); }

}  // namespace engine
