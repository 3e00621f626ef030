#pragma once
// Sending a pointer event to a chosen object, as the event system itself does:
//   Execute           to the receivers on that object only (no bubbling);
//   ExecuteHierarchy  to the nearest object, from `start` up through its parents, that has a
//                     receiver for the kind;
//   GetEventHandler   which object ExecuteHierarchy would pick.
// A receiver is a component implementing the kind's interface, enabled, on an object active
// in the hierarchy. Each receiver runs inside the engine's exception boundary: one that throws
// is logged and the others still run. Receivers may destroy or deactivate objects safely.

#include "engine/ui/PointerEvents.h"

namespace engine {

class Component;

class ExecuteEvents {
public:
    // True when `target` had at least one receiver (even one that threw).
    static bool Execute(GameObject* target, PointerEventData& data, PointerEventKind kind);
    // The object that received the event, or nullptr.
    static GameObject* ExecuteHierarchy(GameObject* start, PointerEventData& data, PointerEventKind kind);
    static GameObject* GetEventHandler(GameObject* start, PointerEventKind kind);
    static bool CanHandle(const GameObject& target, PointerEventKind kind);
    // Whether this component would receive `kind` (implements it and is active and enabled).
    static bool Receives(const Component& c, PointerEventKind kind);
};

}  // namespace engine
