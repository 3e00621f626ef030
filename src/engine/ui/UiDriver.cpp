/*
 * Plays one scripted pointer by reporting to the input feed and stepping the runner once per
 * action. Press, MoveTo, Release and Cancel are the primitives, and the taps, clicks and drags are
 * built from them. They share the down flag and last position, so a press must come first and a
 * release or cancel must end it before the next press.
 */
#include "engine/ui/UiDriver.h"

#include <algorithm>
#include <stdexcept>

#include "engine/headless/HeadlessRunner.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

UiDriver::UiDriver(HeadlessRunner& runner, int pointerId) : runner_(&runner), id_(pointerId) {
    InputSystem::Of(runner.engine());
    EventSystem::Of(runner.engine());
}

void UiDriver::Press(Vec2 screen) {
    // Checked before the feed is touched, so misuse changes no state and runs no frame.
    if (down_) throw std::logic_error("pointer " + std::to_string(id_) + " is already down");
    InputSystem::Of(runner_->engine()).Feed().PointerDown(id_, screen);
    // Set before the step, so code that runs during the frame, or an exception leaving it, finds
    // the driver agreeing with the feed.
    down_ = true;
    position_ = screen;
    runner_->Step();
}

void UiDriver::MoveTo(Vec2 screen) {
    if (!down_) throw std::logic_error("pointer " + std::to_string(id_) + " is not down");
    InputSystem::Of(runner_->engine()).Feed().PointerMove(id_, screen);
    position_ = screen;
    runner_->Step();
}

void UiDriver::Release() {
    if (!down_) throw std::logic_error("pointer " + std::to_string(id_) + " is not down");
    // Lifts at the last reported position, since a release takes no point of its own.
    InputSystem::Of(runner_->engine()).Feed().PointerUp(id_, position_);
    down_ = false;
    runner_->Step();
}

void UiDriver::Cancel() {
    if (!down_) throw std::logic_error("pointer " + std::to_string(id_) + " is not down");
    InputSystem::Of(runner_->engine()).Feed().PointerCancel(id_);
    down_ = false;
    runner_->Step();
}

void UiDriver::Tap(Vec2 screen) {
    Press(screen);
    Release();
}

void UiDriver::Click(std::string_view path) { Tap(ScreenPointOf(Find(path))); }

void UiDriver::Click(const GameObject& widget) { Tap(ScreenPointOf(widget)); }

void UiDriver::Drag(Vec2 from, Vec2 to, int moves) {
    // At least one move, which also keeps the division below from being by zero.
    moves = std::max(moves, 1);
    Press(from);
    // Starts at 1 because Press already covered `from`. Five moves give 0.2, 0.4 and so on to 1.0,
    // so the last lands on `to`, and the whole drag takes seven frames.
    for (int i = 1; i <= moves; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    Release();
}

void UiDriver::PressWorld(Vec3 world, const Camera& camera) { Press(camera.WorldToScreenPoint(world).xy()); }

void UiDriver::MoveToWorld(Vec3 world, const Camera& camera) { MoveTo(camera.WorldToScreenPoint(world).xy()); }

void UiDriver::DragWorld(Vec3 from, Vec3 to, const Camera& camera, int moves) {
    // Both ends are projected before the first frame, so a camera that moves during the drag does
    // not change the path.
    Drag(camera.WorldToScreenPoint(from).xy(), camera.WorldToScreenPoint(to).xy(), moves);
}

Vec2 UiDriver::ScreenPointOf(const GameObject& widget) {
    const RectTransform* rect = widget.rectTransform();
    const Canvas* canvas = widget.GetComponentInParent<Canvas>();
    if (rect == nullptr || canvas == nullptr)
        throw std::invalid_argument("'" + widget.Name() + "' is not a UI element (no rectangle below a canvas)");
    // Must run before the rectangle and transform are read, so the point comes from refreshed
    // canvases.
    Canvas::RefreshAll();
    // The local origin is the pivot, not the middle: a 100 by 40 rectangle with its pivot at the
    // bottom-left has its centre at (50, 20).
    const Vec2 centre = rect->LocalRect().Center();
    return canvas->WorldToScreenPoint(widget.transform().TransformPoint({centre.x, centre.y, 0}));
}

GameObject& UiDriver::Find(std::string_view path) {
    Engine* e = Engine::CurrentOrNull();
    GameObject* o = e ? e->scene().Find(path) : nullptr;
    if (o == nullptr) throw std::invalid_argument("no object at '" + std::string(path) + "'");
    return *o;
}

}  // namespace engine
