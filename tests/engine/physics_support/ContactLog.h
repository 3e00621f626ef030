/*
 * Records contact callbacks as text and sets up the objects that cause them. Each of the four
 * callbacks passes through one private method, which writes the journal line, keeps the argument
 * and then runs the test's optional hook. The journal belongs to the caller, so several receivers
 * can write to the same one and show the order of events between them. The helpers return
 * references, which lets a test nest or chain its setup.
 */
#pragma once
// Test support for the physics: a receiver that writes every contact callback into a journal
// as "<label>.TriggerEnter:<other name>", and helpers that build bodies and colliders.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine_test {

class ContactLog : public engine::Component, public engine::ContactReceiver {
public:
    // Only the journal's address is kept, so the vector must outlive this component.
    ContactLog(std::vector<std::string>& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

    // Optional extra behaviour, run after the entry is written.
    std::function<void(const engine::Collision2D&)> onTriggerEnter, onTriggerExit, onCollisionEnter, onCollisionExit;
    // Holds this receiver's callbacks only, even when the journal is shared with others.
    std::vector<engine::Collision2D> received;  // every callback's argument, in order

    void OnTriggerEnter2D(const engine::Collision2D& o) override { Note("TriggerEnter", o, onTriggerEnter); }
    void OnTriggerExit2D(const engine::Collision2D& o) override { Note("TriggerExit", o, onTriggerExit); }
    void OnCollisionEnter2D(const engine::Collision2D& o) override { Note("CollisionEnter", o, onCollisionEnter); }
    void OnCollisionExit2D(const engine::Collision2D& o) override { Note("CollisionExit", o, onCollisionExit); }

private:
    // The entry is written before the hook runs, so anything the hook itself causes to be logged
    // comes after it.
    void Note(const char* what, const engine::Collision2D& o,
              const std::function<void(const engine::Collision2D&)>& extra) {
        journal_->push_back(label_ + "." + what + ":" + o.name);
        received.push_back(o);
        // Calling an empty std::function throws, and hooks are unset by default.
        if (extra) extra(o);
    }

    std::vector<std::string>* journal_;
    std::string label_;
};

// Sets the world position with z at 0 and hands back the same object, so it can wrap the call that
// creates it.
inline engine::GameObject& Place(engine::GameObject& o, engine::Vec2 p) {
    o.transform().SetPosition({p.x, p.y, 0.0f});
    return o;
}

inline engine::Rigidbody2D& AddBody(engine::GameObject& o, engine::BodyType type = engine::BodyType::Dynamic) {
    return o.AddComponent<engine::Rigidbody2D>(type);
}

// The trigger flag is set after the component has been added, so the collider is attached first
// and switched second.
inline engine::BoxCollider2D& AddBox(engine::GameObject& o, engine::Vec2 size, bool trigger = false) {
    auto& c = o.AddComponent<engine::BoxCollider2D>(size);
    c.SetTrigger(trigger);
    return c;
}

inline engine::CircleCollider2D& AddCircle(engine::GameObject& o, float radius, bool trigger = false) {
    auto& c = o.AddComponent<engine::CircleCollider2D>(radius);
    c.SetTrigger(trigger);
    return c;
}

inline engine::EdgeCollider2D& AddEdge(engine::GameObject& o, std::vector<engine::Vec2> points) {
    return o.AddComponent<engine::EdgeCollider2D>(std::move(points));
}

}  // namespace engine_test
