#pragma once
// What a contact callback is told, and the interface that receives contact callbacks.
//
// Contacts are found during the physics step and delivered right after it (before the next
// fixed step or the frame's updates), to every enabled component on an active object that
// derives from ContactReceiver and sits on the collider's object, or on the object of the
// body the collider hangs on when that is another (a parent). Both sides of a pair get it.
//   - Trigger enter/exit: a pair where at least one collider is a trigger and at least one
//     side is not static starts/stops overlapping. One enter per newly overlapping pair;
//     nothing while it stays.
//   - Collision enter/exit: two solid colliders start/stop touching (at least one side
//     dynamic).
//   - A pair also ends, with an exit after the next step, when one side is disabled, its
//     object deactivated, its body switched off or removed, or it is destroyed. A destroyed
//     object never receives a callback; its partner still gets the exit.
//   - An exit only follows a delivered enter.
// Everything a callback creates, moves or destroys takes effect in the next step.

#include <string>

#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Collision2D {
    Ref<Collider2D> collider;       // the other collider
    Ref<GameObject> gameObject;     // the other collider's object
    Ref<Rigidbody2D> rigidbody;     // the body the other collider hangs on; empty for a static collider
    std::string tag;                // the other object's tag and name, readable even after it is gone
    std::string name;
    Ref<Collider2D> ownCollider;    // the receiving side's collider
};

class ContactReceiver {
public:
    virtual ~ContactReceiver() = default;
    virtual void OnTriggerEnter2D(const Collision2D& other) { (void)other; }
    virtual void OnTriggerExit2D(const Collision2D& other) { (void)other; }
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }

protected:
    ContactReceiver() = default;
    ContactReceiver(const ContactReceiver&) = default;
    ContactReceiver& operator=(const ContactReceiver&) = default;
};

}  // namespace engine
