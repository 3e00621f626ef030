/*
 * Turns touches into pointer events on UI objects. DispatchUiEvents filters the touches, and
 * ProcessTouch ray-casts one finger's position and passes it to Press, to EnterExit and Drag, or
 * to Release. What a finger has pressed, hovered and dragged lives in its entry of pointers_, from
 * the touch's start to its end. Ray-casts look at liveGraphics_ alone, which is kept sorted by the
 * number each graphic got from AddGraphic.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/immediate/ImmediateUi.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRaycast.h"

namespace engine {
namespace {

// The deepest object that is `a` or above it and also `b` or above it.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    // Climbs from `a`, so the first match is the deepest one. Objects in separate trees share
    // none, and EnterExit then walks both chains to their tops.
    for (GameObject* x = a; x != nullptr; x = x->Parent())
        for (GameObject* y = b; y != nullptr; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}

void Forget(std::vector<Ref<GameObject>>& list, const GameObject* o) {
    // Also sweeps out handles whose object is gone.
    std::erase_if(list, [&](const Ref<GameObject>& r) { return r.Get() == o || !r; });
}

}  // namespace

EventSystem& EventSystem::Of(Engine& engine) {
    if (auto* s = engine.GetService<EventSystem>()) return *s;
    return engine.AddService<EventSystem>();
}

EventSystem* EventSystem::CurrentOrNull() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetService<EventSystem>() : nullptr;
}

EventSystem& EventSystem::Current() { return Of(Engine::Current()); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) const { return RaycastUi(liveGraphics_, screen); }

RaycastResult EventSystem::RaycastTop(Vec2 screen) const { return RaycastTopUi(liveGraphics_, screen, raycastScratch_); }

void EventSystem::AddGraphic(Graphic& g) {
    if (std::find(graphics_.begin(), graphics_.end(), &g) != graphics_.end()) return;
    graphics_.push_back(&g);
    // The number is the sort key of liveGraphics_, so it must not change while the graphic is
    // listed there; the duplicate check above sees to that.
    g.eventOrder_ = nextGraphicOrder_++;
}

void EventSystem::RemoveGraphic(Graphic& g) {
    std::erase(graphics_, &g);
    SetGraphicLive(g, false);
}

void EventSystem::SetGraphicLive(Graphic& g, bool live) {
    const auto byOrder = [](const Graphic* a, const Graphic* b) { return a->eventOrder_ < b->eventOrder_; };
    // Binary search by order number: with 2, 5 and 9 listed, 7 goes in before 9. Repeating a call
    // changes nothing, and a graphic whose number is 0 is not listed.
    auto at = std::lower_bound(liveGraphics_.begin(), liveGraphics_.end(), &g, byOrder);
    const bool listed = at != liveGraphics_.end() && *at == &g;
    if (live && !listed && g.eventOrder_ != 0) liveGraphics_.insert(at, &g);
    if (!live && listed) liveGraphics_.erase(at);
}

void EventSystem::AddCanvas(Canvas& c) {
    if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.push_back(&c);
}

void EventSystem::RemoveCanvas(Canvas& c) { std::erase(canvases_, &c); }

GameObject* EventSystem::CurrentPointerTarget(int pointerId) const {
    const PointerEventData* d = PointerData(pointerId);
    return d ? d->pointerEnter.Get() : nullptr;
}

GameObject* EventSystem::CurrentPointerTarget() const {
    // With several fingers down, the first in the input system's list speaks for all.
    if (const InputSystem* input = InputSystem::CurrentOrNull(); input != nullptr && !input->Touches().empty())
        return CurrentPointerTarget(input->Touches().front().fingerId);
    return nullptr;
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::CollectInput() {
    for (Canvas* c : canvases_)
        if (c->IsAlive() && c->IsActiveAndEnabled()) c->Refresh();
}

void EventSystem::DispatchUiEvents() {
    const InputSystem* input = InputSystem::CurrentOrNull();
    if (input == nullptr) return;
    // A snapshot: handlers may change input state (tests feeding the next frame).
    const std::vector<Touch> touches = input->Touches();
    // A touch ignored while switched off stays ignored until it ends.
    std::erase_if(ignored_, [&](int id) { return input->FindTouch(id) == nullptr; });
    auto isIgnored = [&](int id) { return std::find(ignored_.begin(), ignored_.end(), id) != ignored_.end(); };
    for (const Touch& t : touches) {
        // Finger ids can come round again, so a new touch must not inherit the ignored mark of an
        // earlier one.
        if (t.phase == TouchPhase::Began) std::erase(ignored_, t.fingerId);
        // A touch that begins on a window of the immediate UI (the debug panel) is that UI's
        // until it ends: the scene under the window hears nothing of it.
        const ImmediateUi* gui = t.phase == TouchPhase::Began ? ImmediateUi::CurrentOrNull() : nullptr;
        if (gui != nullptr && gui->HoldsPoint(t.position)) ignored_.push_back(t.fingerId);
        // A touch met while switched off is marked ignored, so switching on halfway through does
        // not deliver the rest of a gesture whose start was not handled.
        if (!enabled_ || isIgnored(t.fingerId)) {
            if (t.IsOver()) std::erase(ignored_, t.fingerId);
            else if (!isIgnored(t.fingerId)) ignored_.push_back(t.fingerId);
            continue;
        }
        // No entry means its Began was never processed here; starting now would give moves and a
        // release without a press.
        if (t.phase != TouchPhase::Began && pointers_.find(t.fingerId) == pointers_.end()) continue;
        ProcessTouch(t);
    }
    if (!enabled_) pointers_.clear();
}

void EventSystem::ProcessTouch(const Touch& touch) {
    PointerEventData& data = pointers_[touch.fingerId];
    data.pointerId = touch.fingerId;
    data.position = touch.position;
    data.delta = touch.deltaPosition;

    // Done before the phases are handled, as Press copies this result for the press.
    data.pointerCurrentRaycast = RaycastTop(touch.position);
    GameObject* current = data.pointerCurrentRaycast.gameObject.Get();

    if (touch.phase == TouchPhase::Began) Press(data, current);
    if (touch.IsOver()) {
        Release(data, current, touch.phase == TouchPhase::Canceled);
        // `data` refers to the entry erased here, so nothing may use it afterwards.
        pointers_.erase(touch.fingerId);
        return;
    }
    if (touch.phase != TouchPhase::Began) {
        EnterExit(data, current);
        Drag(data);
    }
}

void EventSystem::Press(PointerEventData& data, GameObject* current) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.used = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Hovering comes first, so an object hears PointerEnter before PointerDown.
    if (data.pointerEnter.Get() != current) EnterExit(data, current);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(current, data, PointerEventKind::PointerDown);
    // When nobody takes PointerDown, the click handler counts as pressed; otherwise an object that
    // handles clicks alone could not pass the comparison in Release.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler(current, PointerEventKind::PointerClick);
    data.clickCount = 1;
    data.clickTime = Time::UnscaledTime();
    data.pointerPress = pressed;
    data.rawPointerPress = current;
    // The drag target is settled at the press and stays the same wherever the finger goes.
    data.pointerDrag = ExecuteEvents::GetEventHandler(current, PointerEventKind::Drag);
}

void EventSystem::Release(PointerEventData& data, GameObject* current, bool canceled) {
    GameObject* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute(pressed, data, PointerEventKind::PointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler(current, PointerEventKind::PointerClick);
    // A click needs the handler under the release point to be the pressed object. Sliding off
    // before lifting, or a canceled touch, still brings PointerUp but no click.
    if (!canceled && pressed != nullptr && pressed == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute(pressed, data, PointerEventKind::PointerClick);
    if (data.dragging) ExecuteEvents::Execute(data.pointerDrag.Get(), data, PointerEventKind::EndDrag);
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
    // A lifted finger hovers over nothing, so all it had entered gets PointerExit, after the other
    // events.
    EnterExit(data, nullptr);
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* dragTarget = data.pointerDrag.Get();
    if (dragTarget == nullptr || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        // Measured from the press point, not from the last frame, so slow movement adds up: with a
        // threshold of 10 and 4 pixels a frame, the drag begins on the third frame.
        const float moved = (data.position - data.pressPosition).Length();
        if (data.useDragThreshold && moved < dragThreshold_) return;
        ExecuteEvents::Execute(dragTarget, data, PointerEventKind::BeginDrag);
        data.dragging = true;
    }
    GameObject* pressed = data.pointerPress.Get();
    // A drag taken by another object ends the press: a button inside a dragged list gets PointerUp
    // and loses its click. An object that is both pressed and dragged keeps its press. The handle
    // is read again because the BeginDrag handler may have destroyed its object.
    if (pressed != nullptr && pressed != data.pointerDrag.Get()) {
        ExecuteEvents::Execute(pressed, data, PointerEventKind::PointerUp);
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute(data.pointerDrag.Get(), data, PointerEventKind::Drag);
}

void EventSystem::EnterExit(PointerEventData& data, GameObject* target) {
    // Nothing under the pointer (or nothing before): everything hovered is left.
    if (target == nullptr || !data.pointerEnter) {
        // Moved out before handlers run, so the loop goes over a list that they cannot change
        // through `data`.
        std::vector<Ref<GameObject>> left = std::move(data.hovered);
        data.hovered.clear();
        for (const auto& h : left) ExecuteEvents::Execute(h.Get(), data, PointerEventKind::PointerExit);
        if (target == nullptr) {
            data.pointerEnter.Reset();
            return;
        }
    }
    GameObject* old = data.pointerEnter.Get();
    if (old == target) return;
    // Objects above both ends stay hovered and hear nothing. Going from button A to its sibling B
    // in a panel sends PointerExit to A and PointerEnter to B, none to the panel.
    GameObject* root = CommonRoot(old, target);
    for (GameObject* o = old; o != nullptr && o != root; o = o->Parent()) {
        ExecuteEvents::Execute(o, data, PointerEventKind::PointerExit);
        Forget(data.hovered, o);
    }
    data.pointerEnter = target;
    // Enters from the target upwards, child before parent. If there was no old object, root is
    // null and the whole chain is entered.
    for (GameObject* o = target; o != nullptr && o != root; o = o->Parent()) {
        ExecuteEvents::Execute(o, data, PointerEventKind::PointerEnter);
        data.hovered.emplace_back(o);
    }
}

}  // namespace engine
