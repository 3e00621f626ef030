#pragma once
// The pointer events of the UI and the interfaces that receive them. A component takes an
// event kind by also deriving from its interface (class Slot : public Component,
// public IPointerEnterHandler ...). Events reach only components that are enabled on
// objects active in the hierarchy.
//
// PointerEventData travels with every event of one pointer: screen positions are pixels from
// the bottom-left corner; the object references read empty once their object is destroyed.

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Graphic;

enum class PointerEventKind {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag,
};

std::string_view ToString(PointerEventKind kind);  // "OnPointerClick", ...

// One UI element under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vec3 worldPosition{};   // the screen point on the element's canvas, in world space
    Vec2 screenPosition{};
    int sortingLayer = 0;   // of the element's sorting canvas
    int sortingOrder = 0;
    int index = 0;          // place in the ray-cast's list (0 = topmost)

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
    int pointerId = 0;
    Vec2 position{};       // now
    Vec2 delta{};          // since the previous frame
    Vec2 pressPosition{};  // where the press began

    RaycastResult pointerCurrentRaycast;  // topmost element under the pointer now
    RaycastResult pointerPressRaycast;    // topmost element when the press began

    Ref<GameObject> pointerEnter;     // the element the pointer is over now
    Ref<GameObject> pointerPress;     // the object that took the press (down handler, else click handler)
    Ref<GameObject> rawPointerPress;  // the element hit when the press began
    Ref<GameObject> pointerDrag;      // the object that takes drag events
    std::vector<Ref<GameObject>> hovered;  // every object that got an enter and no exit yet

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0.0;  // real time of the last press
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.SqrLength() > 0.0f; }
};

// --- receivers ---
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine
