#pragma once
// The UI event system: at frame step 4 it turns this frame's touches into pointer events on
// the UI elements under them, the way a phone UI expects:
//   press     enter (if the pointer is over something new), then down to the nearest object
//             from the topmost hit up that takes downs; the press goes to that object, or to
//             the nearest that takes clicks when none takes downs
//   move      exit/enter as the element under the pointer changes; once the pointer has
//             moved DragThreshold() pixels from the press, begin-drag and drag on the
//             nearest object that takes drags (the pressed object, when it is another one,
//             gets its up at once and no click); drags follow every move
//   release   up to the pressed object, a click when the pointer is still over the object
//             that would take the click and no drag took the press, end-drag when dragging,
//             then exit from everything hovered
//   cancel    as a release without the click
// Ups, clicks and drags reach their objects only while those are active (see ExecuteEvents).
// Switched off (SetEnabled(false)) it delivers nothing: pointer states are dropped without
// events, and touches that are down meanwhile are ignored until they end, so switching back
// on never turns an old press into a click. RaycastAll and ExecuteEvents keep working.
// A touch that begins on a window of the immediate-mode UI (ImmediateUi::HoldsPoint: the debug
// panel) is ignored the same way until it ends: the panel takes it, the scene below does not.
// One per engine: Of(engine) adds it on first use (every Canvas does).

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/FrameService.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRaycast.h"

namespace engine {

class Canvas;
class Engine;
class Graphic;
struct Touch;

class EventSystem : public FrameService {
public:
    static EventSystem& Of(Engine& engine);
    static EventSystem* CurrentOrNull();
    // The current engine's (added when missing); throws std::logic_error without an engine.
    static EventSystem& Current();

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }

    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels < 0.0f ? 0.0f : pixels; }

    // Every UI element under a screen point, topmost first (see UiRaycast.h).
    std::vector<RaycastResult> RaycastAll(Vec2 screen) const;
    // RaycastAll's first result (not IsValid() when nothing is hit), without the list.
    RaycastResult RaycastTop(Vec2 screen) const;

    // The element the pointer is over now (nullptr when none or the pointer is up).
    GameObject* CurrentPointerTarget(int pointerId) const;
    // The same for the primary (first) pointer down.
    GameObject* CurrentPointerTarget() const;
    bool IsPointerOverGameObject(int pointerId) const { return CurrentPointerTarget(pointerId) != nullptr; }
    // The running state of a pointer that is down, or nullptr.
    const PointerEventData* PointerData(int pointerId) const;

    // Every graphic known (each Graphic adds itself on creation, removes itself at teardown),
    // in the order they were added.
    void AddGraphic(Graphic& g);
    void RemoveGraphic(Graphic& g);
    const std::vector<Graphic*>& Graphics() const { return graphics_; }
    // The known graphics ray-casts look at: those active-and-enabled (each Graphic reports its
    // OnEnable and OnDisable), kept in the order they were added, so a cast costs what is on
    // the screen, not every window ever built.
    void SetGraphicLive(Graphic& g, bool live);
    const std::vector<Graphic*>& LiveGraphics() const { return liveGraphics_; }
    // The same for canvases (refitted to the screen at frame step 1).
    void AddCanvas(Canvas& c);
    void RemoveCanvas(Canvas& c);
    const std::vector<Canvas*>& Canvases() const { return canvases_; }

    void CollectInput() override;
    void DispatchUiEvents() override;

private:
    void ProcessTouch(const Touch& touch);
    void Press(PointerEventData& data, GameObject* current);
    void Release(PointerEventData& data, GameObject* current, bool canceled);
    void Drag(PointerEventData& data);
    void EnterExit(PointerEventData& data, GameObject* target);

    std::vector<Graphic*> graphics_;
    std::vector<Graphic*> liveGraphics_;  // by Graphic::eventOrder_
    std::uint64_t nextGraphicOrder_ = 1;
    std::vector<Canvas*> canvases_;
    std::map<int, PointerEventData> pointers_;
    std::vector<int> ignored_;  // touches that went down while switched off
    bool enabled_ = true;
    float dragThreshold_ = 10.0f;
    mutable RaycastScratch raycastScratch_;
};

}  // namespace engine
