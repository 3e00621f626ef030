/*
 * Turns an event kind into a virtual call on the components of one object. ExecuteHierarchy lets
 * GetEventHandler climb to the object, then Execute collects its receivers and runs Deliver on
 * each one inside CallGuarded. Receives is the one test behind picking, collecting and delivering,
 * so these steps agree on who counts as a receiver. Nothing is remembered between calls.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"

namespace engine {
namespace {

// The handler interfaces are unrelated to Component, so only a run-time cast across the object's
// bases can find them. The pointer form yields null on a mismatch instead of throwing.
bool Implements(const Component& c, PointerEventKind kind) {
    switch (kind) {
        case PointerEventKind::PointerEnter: return dynamic_cast<const IPointerEnterHandler*>(&c) != nullptr;
        case PointerEventKind::PointerExit: return dynamic_cast<const IPointerExitHandler*>(&c) != nullptr;
        case PointerEventKind::PointerDown: return dynamic_cast<const IPointerDownHandler*>(&c) != nullptr;
        case PointerEventKind::PointerUp: return dynamic_cast<const IPointerUpHandler*>(&c) != nullptr;
        case PointerEventKind::PointerClick: return dynamic_cast<const IPointerClickHandler*>(&c) != nullptr;
        case PointerEventKind::BeginDrag: return dynamic_cast<const IBeginDragHandler*>(&c) != nullptr;
        case PointerEventKind::Drag: return dynamic_cast<const IDragHandler*>(&c) != nullptr;
        case PointerEventKind::EndDrag: return dynamic_cast<const IEndDragHandler*>(&c) != nullptr;
    }
    return false;
}

// The reference casts throw std::bad_cast when the interface is absent, so call this only after
// Receives has accepted the same component and kind. A new kind needs a case here, in Implements
// and in ToString.
void Deliver(Component& c, PointerEventData& e, PointerEventKind kind) {
    switch (kind) {
        case PointerEventKind::PointerEnter: dynamic_cast<IPointerEnterHandler&>(c).OnPointerEnter(e); break;
        case PointerEventKind::PointerExit: dynamic_cast<IPointerExitHandler&>(c).OnPointerExit(e); break;
        case PointerEventKind::PointerDown: dynamic_cast<IPointerDownHandler&>(c).OnPointerDown(e); break;
        case PointerEventKind::PointerUp: dynamic_cast<IPointerUpHandler&>(c).OnPointerUp(e); break;
        case PointerEventKind::PointerClick: dynamic_cast<IPointerClickHandler&>(c).OnPointerClick(e); break;
        case PointerEventKind::BeginDrag: dynamic_cast<IBeginDragHandler&>(c).OnBeginDrag(e); break;
        case PointerEventKind::Drag: dynamic_cast<IDragHandler&>(c).OnDrag(e); break;
        case PointerEventKind::EndDrag: dynamic_cast<IEndDragHandler&>(c).OnEndDrag(e); break;
    }
}

}  // namespace

std::string_view ToString(PointerEventKind kind) {
    switch (kind) {
        case PointerEventKind::PointerEnter: return "OnPointerEnter";
        case PointerEventKind::PointerExit: return "OnPointerExit";
        case PointerEventKind::PointerDown: return "OnPointerDown";
        case PointerEventKind::PointerUp: return "OnPointerUp";
        case PointerEventKind::PointerClick: return "OnPointerClick";
        case PointerEventKind::BeginDrag: return "OnBeginDrag";
        case PointerEventKind::Drag: return "OnDrag";
        case PointerEventKind::EndDrag: return "OnEndDrag";
    }
    return "pointer event";
}

bool ExecuteEvents::Receives(const Component& c, PointerEventKind kind) {
    // The state checks come first, so the cast runs only for live, enabled components.
    return c.IsAlive() && c.IsActiveAndEnabled() && Implements(c, kind);
}

bool ExecuteEvents::CanHandle(const GameObject& target, PointerEventKind kind) {
    if (!target.IsAlive()) return false;
    for (Component* c : target.Components())
        if (Receives(*c, kind)) return true;
    return false;
}

bool ExecuteEvents::Execute(GameObject* target, PointerEventData& data, PointerEventKind kind) {
    if (target == nullptr || !target->IsAlive()) return false;
    // Snapshot first: receivers may add, remove or destroy components while it runs.
    std::vector<Ref<Component>> receivers;
    for (Component* c : target->Components())
        if (Receives(*c, kind)) receivers.emplace_back(c);
    for (const auto& ref : receivers) {
        Component* c = ref.Get();
        // Tested again because an earlier receiver may have destroyed or disabled this one. If A
        // and B were collected and A disables B, B gets no call.
        if (c == nullptr || !Receives(*c, kind)) continue;
        CallGuarded(CallSite{ToString(kind), c}, [&] { Deliver(*c, data, kind); });
    }
    // Judged by the snapshot, not by completed calls: a receiver skipped above still counts.
    return !receivers.empty();
}

GameObject* ExecuteEvents::GetEventHandler(GameObject* start, PointerEventKind kind) {
    // An inactive object is passed over and the climb goes on to its parent; a null or dead object
    // ends it.
    for (GameObject* o = start; o != nullptr && o->IsAlive(); o = o->Parent())
        if (CanHandle(*o, kind)) return o;
    return nullptr;
}

GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* start, PointerEventData& data, PointerEventKind kind) {
    GameObject* handler = GetEventHandler(start, kind);
    if (handler == nullptr) return nullptr;
    // The receivers may destroy the handler, so the pointer returned tells who was chosen, not
    // that it is still alive.
    Execute(handler, data, kind);
    return handler;
}

}  // namespace engine
