/*
 * Keeps the Box2D world in step with the engine's objects through a record per Rigidbody2D and per
 * collider, plus a static body for a collider that finds none. Adding only makes records and
 * bodies; Flush later attaches waiting colliders, moves bodies to transforms changed by code and
 * rebuilds shapes, in that order because each stage reads what the one before wrote. Step runs the
 * backend, writes moved bodies back to their transforms and updates the contact pairs. The overlap
 * queries call Flush themselves; Step does not, so transform changes reach a step only through an
 * earlier Flush.
 */
#include "engine/physics/detail/WorldState.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/GatherFixtures.h"

namespace engine::detail {
namespace {

constexpr float kMinLength = 2.0f * b2_linearSlop;  // shorter pieces are left out

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

bool Finite(Vec2 v) { return IsFinite(v); }

template <class Slot>
void EraseSlot(std::vector<std::unique_ptr<Slot>>& list, const Slot* slot) {
    std::erase_if(list, [&](const std::unique_ptr<Slot>& p) { return p.get() == slot; });
}

// A quadrilateral the backend can take: finite corners, every side long enough, some area.
bool SoundPolygon(const b2Vec2 (&p)[4]) {
    // The cross products add up to twice the signed area: the unit square gives 0 + 1 + 1 + 0 = 2,
    // so area 1. The sign is dropped because a mirrored object lists its corners clockwise. Long
    // sides alone are not enough, since a quadrilateral folded flat has them and no area.
    float area2 = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const b2Vec2& a = p[i];
        const b2Vec2& b = p[(i + 1) % 4];
        if (!a.IsValid() || (b - a).Length() < kMinLength) return false;
        area2 += b2Cross(a, b);
    }
    return std::fabs(area2) * 0.5f >= kMinLength * kMinLength;
}

// Several fixtures of one collider may be hit, so duplicates are dropped; sorting by id puts them
// side by side for std::unique and returns the colliders in the order they were added.
std::vector<Collider2D*> ToColliders(std::vector<const ColliderSlot*>& slots) {
    std::sort(slots.begin(), slots.end(), [](const ColliderSlot* a, const ColliderSlot* b) { return a->id < b->id; });
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    std::vector<Collider2D*> out;
    out.reserve(slots.size());
    for (const ColliderSlot* s : slots) out.push_back(s->collider);
    return out;
}

}  // namespace

WorldState::WorldState() : world_(b2Vec2(0.0f, -9.81f)) {}

WorldState::~WorldState() {
    // Components that outlive the world (there should be none) must not reach back into it.
    for (auto& c : colliders_) {
        c->collider->slot_ = nullptr;
        c->collider->world_ = nullptr;
    }
    for (auto& b : bodies_) {
        if (b->rigidbody == nullptr) continue;
        b->rigidbody->slot_ = nullptr;
        b->rigidbody->world_ = nullptr;
    }
}

// ---------------------------------------------------------------- registration

void WorldState::AddBody(Rigidbody2D& rb) {
    if (rb.slot_ != nullptr) return;
    auto owned = std::make_unique<BodySlot>();
    BodySlot& slot = *owned;
    slot.rigidbody = &rb;
    slot.object = &rb.gameObject();
    // The pose the body is created at is remembered, so the next Flush moves the body only if the
    // object has moved since.
    slot.synced = ReadPose(slot.object->transform());

    b2BodyDef def;
    def.type = ToB2(rb.type_);
    // Box2D asserts on a non-finite position or angle, so such a body starts at the origin or
    // unturned.
    def.position = Finite(slot.synced.position) ? ToB2(slot.synced.position) : b2Vec2(0.0f, 0.0f);
    def.angle = std::isfinite(slot.synced.Angle()) ? slot.synced.Angle() : 0.0f;
    // Takes over the velocity kept on the component while it was out of the world; the angular one
    // is in degrees there and in radians in the backend.
    if (rb.type_ != BodyType::Static) {
        def.linearVelocity = ToB2(rb.velocity_);
        def.angularVelocity = rb.angularVelocity_ * kDegToRad;
    }
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = HasAll(rb.constraints_, Constraints2D::FreezeRotation);
    def.bullet = rb.detection_ == CollisionDetection::Continuous;
    def.enabled = rb.simulated_;
    slot.body = world_.CreateBody(&def);

    // Set before ApplyMass, which does nothing for a body without a record.
    rb.slot_ = &slot;
    bodies_.push_back(std::move(owned));
    ApplyMass(rb);
    attachAll_ = true;  // colliders below it may hang on it now
}

void WorldState::RemoveBody(Rigidbody2D& rb) {
    BodySlot* slot = rb.slot_;
    if (slot == nullptr) return;
    // Its colliders fall off with it and look for a body again at the next flush.
    for (ColliderSlot* c : slot->colliders) {
        c->fixtures.clear();  // destroyed with the body
        c->body = nullptr;
        c->needsAttach = true;
        // Zero marks the shapes as not built, so they are made again on whichever body the
        // collider gets next.
        c->builtVersion = 0;
        attachWaiting_ = true;
    }
    world_.DestroyBody(slot->body);  // the backend wakes what touched it
    rb.slot_ = nullptr;
    // The next AddBody reads these, so a body enabled again starts at rest unless a velocity is
    // set in between.
    rb.velocity_ = {};
    rb.angularVelocity_ = 0.0f;
    // Frees the record, so it comes last, after the colliders and the component have let go of it.
    EraseSlot(bodies_, slot);
}

void WorldState::AddCollider(Collider2D& c) {
    if (c.slot_ != nullptr) return;
    auto owned = std::make_unique<ColliderSlot>();
    // Ids come from a rising counter, which gives contact pairs and query results an order that
    // does not depend on addresses.
    owned->id = nextColliderId_++;
    owned->collider = &c;
    c.slot_ = owned.get();
    // No fixture is made here: the collider has no body until AttachPending runs in the next
    // Flush.
    attachWaiting_ = true;
    colliders_.push_back(std::move(owned));
}

void WorldState::RemoveCollider(Collider2D& c) {
    ColliderSlot* slot = c.slot_;
    if (slot == nullptr) return;
    // The fixtures carry a pointer to this record, so they have to go before it is freed.
    Detach(*slot);
    c.slot_ = nullptr;
    EraseSlot(colliders_, slot);
}

// ---------------------------------------------------------------- attachment and shapes

BodySlot* WorldState::FindBodyFor(const Collider2D& c) const {
    // The nearest body in the world wins, starting at the collider's own object. A Rigidbody2D
    // without a record is passed over, so with the parent's body disabled the collider hangs on
    // the grandparent's, if there is one.
    for (const GameObject* o = &c.gameObject(); o != nullptr; o = o->Parent())
        for (Rigidbody2D* rb : o->GetComponents<Rigidbody2D>())
            if (rb->slot_ != nullptr) return rb->slot_;
    return nullptr;
}

void WorldState::Attach(ColliderSlot& slot) {
    BodySlot* target = FindBodyFor(*slot.collider);
    if (target == nullptr) {
        // A collider on no body: a static body of its own at its object's place.
        auto owned = std::make_unique<BodySlot>();
        // The record's rigidbody stays null; Step and Flush tell such a body from a component's by
        // that.
        owned->object = &slot.collider->gameObject();
        owned->synced = ReadPose(owned->object->transform());
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = Finite(owned->synced.position) ? ToB2(owned->synced.position) : b2Vec2(0.0f, 0.0f);
        def.angle = std::isfinite(owned->synced.Angle()) ? owned->synced.Angle() : 0.0f;
        owned->body = world_.CreateBody(&def);
        target = owned.get();
        bodies_.push_back(std::move(owned));
        // Makes Detach destroy the body together with its only collider.
        slot.ownsBody = true;
    }
    slot.body = target;
    slot.parentSeen = slot.collider->gameObject().Parent();
    target->colliders.push_back(&slot);
    slot.needsAttach = false;
    slot.builtVersion = 0;  // shape it at once
}

// The broad-phase boxes are a little larger than the shapes, so a body that is near without
// touching may be woken too. That costs a little work, while a missed one would go on sleeping in
// mid-air.
void WorldState::WakeAround(const std::vector<b2Fixture*>& fixtures) {
    std::vector<b2Fixture*> near;
    for (b2Fixture* f : fixtures) {
        near.clear();
        GatherFixtures gather(near);
        world_.QueryAABB(&gather, f->GetAABB(0));
        for (b2Fixture* o : near)
            if (o->GetBody()->GetType() != b2_staticBody && o->GetBody()->IsEnabled()) o->GetBody()->SetAwake(true);
    }
}

void WorldState::Touched(BodySlot& body, const std::vector<b2Fixture*>& fixtures) {
    // Resting bodies sleep and the backend does not wake them for a static change.
    if (body.body->GetType() == b2_staticBody) WakeAround(fixtures);
    else if (body.body->IsEnabled()) body.body->SetAwake(true);
}

void WorldState::DestroyFixtures(ColliderSlot& slot) {
    // The backend wakes whatever the fixtures touched.
    if (slot.body != nullptr)
        for (b2Fixture* f : slot.fixtures) slot.body->body->DestroyFixture(f);
    slot.fixtures.clear();
}

// The reference is dead after the erase, so callers must have cleared their pointers to the
// record.
void WorldState::DestroyBodySlot(BodySlot& body) {
    world_.DestroyBody(body.body);
    EraseSlot(bodies_, &body);
}

void WorldState::Detach(ColliderSlot& slot) {
    BodySlot* body = slot.body;
    if (body == nullptr) return;
    DestroyFixtures(slot);
    // Unlinked while the body still exists; for a body of the collider's own, the next steps free
    // the record that holds this list.
    std::erase(body->colliders, &slot);
    slot.body = nullptr;
    slot.builtVersion = 0;
    if (slot.ownsBody) {
        slot.ownsBody = false;
        DestroyBodySlot(*body);
    } else if (body->rigidbody != nullptr) {
        // Destroying a fixture makes Box2D recompute the mass from the shapes that are left, so
        // the Rigidbody2D's own mass has to be put back, with a new centre and inertia.
        ApplyMass(*body->rigidbody);
    }
}

void WorldState::Rebuild(ColliderSlot& slot, const Affine2& placed) {
    Collider2D& c = *slot.collider;
    DestroyFixtures(slot);

    std::vector<LocalShape> shapes;
    c.DescribeShapes(shapes);
    // A circle cannot become an ellipse, so it takes the longer axis: radius 0.5 under a scale of
    // 2 by 1 becomes 1.0, not 0.5.
    const float scale = std::max(placed.ex.Length(), placed.ey.Length());
    int skipped = 0;

    b2FixtureDef def;
    def.density = 1.0f;  // only for the inertia; the mass is the Rigidbody2D's
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.isSensor = c.isTrigger_;
    // Trigger fixtures are still in the broad phase, so the box queries find them; only backend
    // contacts are ruled out.
    if (c.isTrigger_) def.filter.maskBits = 0;  // triggers are found by our own overlap test
    // The records are held by unique_ptr, so this address stays good while the list of colliders
    // grows.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&slot);

    for (const LocalShape& s : shapes) {
        // Declared outside the switch because def.shape points at one of them until CreateFixture
        // makes its copy.
        b2PolygonShape polygon;
        b2CircleShape circle;
        b2EdgeShape edge;
        bool sound = false;
        switch (s.kind) {
            case LocalShape::Kind::Polygon: {
                // Any other corner count leaves `sound` false, so the piece is counted as skipped.
                if (s.count != 4) break;
                b2Vec2 p[4];
                for (int i = 0; i < 4; ++i) p[i] = ToB2(placed.Apply(s.points[static_cast<std::size_t>(i)]));
                // Checked before Set, which expects a usable hull. Set works out the hull itself,
                // so clockwise corners of a mirrored object need no reordering.
                sound = SoundPolygon(p);
                if (sound) polygon.Set(p, 4);
                def.shape = &polygon;
                break;
            }
            case LocalShape::Kind::Circle: {
                b2Vec2 centre = ToB2(placed.Apply(s.points[0]));
                float r = std::fabs(s.radius) * scale * kMetresPerUnit;
                sound = centre.IsValid() && std::isfinite(r) && r >= kMinLength;
                circle.m_p = centre;
                circle.m_radius = r;
                def.shape = &circle;
                break;
            }
            case LocalShape::Kind::Segment: {
                b2Vec2 a = ToB2(placed.Apply(s.points[0]));
                b2Vec2 b = ToB2(placed.Apply(s.points[1]));
                sound = a.IsValid() && b.IsValid() && (b - a).Length() >= kMinLength;
                if (sound) edge.SetTwoSided(a, b);
                def.shape = &edge;
                break;
            }
        }
        // Only the bad piece is dropped; the collider keeps its other pieces.
        if (!sound) {
            ++skipped;
            continue;
        }
        slot.fixtures.push_back(slot.body->body->CreateFixture(&def));
    }
    if (skipped > 0)
        Log::Warning(TypeName(typeid(c)) + " on '" + c.gameObject().Name() + "': " + std::to_string(skipped) +
                         " piece(s) too small or not finite, left out",
                     "Physics");

    // Has to follow the creation of the fixtures, since a static body's neighbours are looked up
    // by the new fixtures' boxes.
    Touched(*slot.body, slot.fixtures);
    // Flush compares against these two to decide whether the shapes still fit.
    slot.placed = placed;
    slot.builtVersion = c.shapeVersion_;
    // Needed after every rebuild: creating and destroying fixtures resets the body's mass to that
    // of its shapes.
    if (slot.body->rigidbody != nullptr) ApplyMass(*slot.body->rigidbody);
}

void WorldState::ApplyMass(Rigidbody2D& rb) {
    BodySlot* slot = rb.slot_;
    if (slot == nullptr) return;
    b2Body* body = slot->body;
    // Box2D keeps mass for dynamic bodies only.
    if (body->GetType() != b2_dynamicBody) return;
    // The shapes' own mass at density 1 gives the centre and the spread; the mass is ours.
    float m0 = 0.0f;
    b2Vec2 weighted(0.0f, 0.0f);
    float inertiaAtOrigin = 0.0f;
    for (const b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        b2MassData md;
        f->GetMassData(&md);
        m0 += md.mass;
        weighted += md.mass * md.center;
        // Box2D gives a fixture's inertia about the body's origin, not its own centre, so the
        // values can simply be added. Edges have no mass and add nothing; trigger fixtures count
        // like solid ones.
        inertiaAtOrigin += md.I;
    }
    b2MassData mass;
    mass.mass = rb.mass_;
    mass.center = b2Vec2(0.0f, 0.0f);
    mass.I = 0.0f;  // no area: it does not turn
    if (m0 > 0.0f) {
        b2Vec2 centre = (1.0f / m0) * weighted;
        // The parallel axis rule moves the inertia to the centre, where it is scaled to the wanted
        // mass, and then back to the origin, as SetMassData expects. A 2 by 2 box at (1, 0) has m0
        // = 4 and 6.67 at the origin, so 2.67 at its centre; with mass 2 that becomes 1.33, plus 2
        // · 1 = 3.33.
        float inertiaAtCentre = inertiaAtOrigin - m0 * b2Dot(centre, centre);
        mass.center = centre;
        mass.I = inertiaAtCentre * (rb.mass_ / m0) + rb.mass_ * b2Dot(centre, centre);
    }
    body->SetMassData(&mass);
}

// ---------------------------------------------------------------- flush and step

void WorldState::AttachPending() {
    // After a pass every collider's parent is the one it saw; only a reparent changes that.
    if (!attachAll_ && !attachWaiting_ && GameObject::ReparentCount() == reparentsSeen_) return;
    reparentsSeen_ = GameObject::ReparentCount();
    attachWaiting_ = false;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        ColliderSlot& slot = *colliders_[i];
        // Put under another parent, it may belong to another body now.
        const bool moved = slot.parentSeen != slot.collider->gameObject().Parent();
        if (!slot.needsAttach && !attachAll_ && !moved) continue;
        // A collider that already hangs somewhere is moved only if the search gives another
        // answer. It stays when no body is found and it has its own, or when the body found is the
        // one it is on, which spares a rebuild.
        if (slot.body != nullptr && !slot.needsAttach) {
            slot.parentSeen = slot.collider->gameObject().Parent();
            BodySlot* want = FindBodyFor(*slot.collider);
            if (want == nullptr ? slot.ownsBody : want == slot.body) continue;
        }
        Detach(slot);
        Attach(slot);
        // The shape pass of Flush reads this map for a collider on the body's own object.
        if (slot.ownsBody) slot.body->world = LocalToWorld(slot.body->object->transform());
    }
    // Cleared only after the loop, which tests it for each collider.
    attachAll_ = false;
}

void WorldState::Flush() {
    // Records of components destroyed since the last flush (their OnDisable comes later).
    std::vector<Collider2D*> deadColliders;
    // Gathered first and removed afterwards, because removal erases from the list being walked.
    for (auto& c : colliders_)
        if (!c->collider->IsAlive()) deadColliders.push_back(c->collider);
    for (Collider2D* c : deadColliders) RemoveCollider(*c);
    std::vector<Rigidbody2D*> deadBodies;
    for (auto& b : bodies_)
        if (b->rigidbody != nullptr && !b->rigidbody->IsAlive()) deadBodies.push_back(b->rigidbody);
    for (Rigidbody2D* rb : deadBodies) RemoveBody(*rb);

    AttachPending();

    // Bodies go where code moved their transforms.
    for (auto& owned : bodies_) {
        BodySlot& b = *owned;
        const std::uint64_t version = b.object->transform().ChainVersion();
        if (version == b.syncedVersion) continue;  // nothing above or on it moved
        // Stored before the checks below, so a pose that is refused is looked at again only when
        // the transform next changes.
        b.syncedVersion = version;
        b.world = LocalToWorld(b.object->transform());
        Pose now = PoseOf(b.world);
        // A change of scale alone gives a new version but the same pose: the body is left in
        // place, and the shapes pick up the new scale below from b.world.
        if (now == b.synced) continue;
        if (!Finite(now.position) || !Finite(now.direction)) {
            // Logged once per bad spell; a finite pose that differs from the last one arms the
            // message again.
            if (!b.badPose)
                Log::Error("'" + b.object->Name() + "' has a non-finite position or rotation; its body stays where it was",
                           "Physics");
            b.badPose = true;
            continue;
        }
        b.badPose = false;
        // Filled for a static body only, as Touched has no use for the list with the other types.
        std::vector<b2Fixture*> fixtures;
        if (b.body->GetType() == b2_staticBody)
            for (b2Fixture* f = b.body->GetFixtureList(); f != nullptr; f = f->GetNext()) fixtures.push_back(f);
        Touched(b, fixtures);  // what rested on it at the old place
        b.body->SetTransform(ToB2(now.position), now.Angle());
        b.synced = now;
        Touched(b, fixtures);  // what it lands on at the new place
    }

    // Shapes follow size, offset and trigger changes and the colliders' place on their body.
    for (auto& owned : colliders_) {
        ColliderSlot& slot = *owned;
        if (slot.body == nullptr) continue;
        const bool own = &slot.collider->gameObject() == slot.body->object;
        // A collider on the body's own object shares the transform already read above, so its
        // version and map are reused.
        const std::uint64_t version = own ? slot.body->syncedVersion : slot.collider->transform().ChainVersion();
        const bool shaped = slot.builtVersion == slot.collider->shapeVersion_;
        // Both versions count: the place on the body depends on the collider's transform and on
        // the body's pose.
        if (shaped && version == slot.placedVersion && slot.body->syncedVersion == slot.placedBodyVersion) continue;
        slot.placedVersion = version;
        slot.placedBodyVersion = slot.body->syncedVersion;
        const Affine2 world = own ? slot.body->world : LocalToWorld(slot.collider->transform());
        const Affine2 placed = ToBody(world, slot.body->synced);
        // A moving body changes the versions at each step, yet its colliders keep their place on
        // it. One 2 to the right of a body that went from (0, 0) to (5, 0) is now at (7, 0), and
        // ToBody gives (2, 0) again, so nothing is rebuilt. Near allows for the rounding in that
        // subtraction.
        if (!shaped || !placed.Near(slot.placed)) Rebuild(slot, placed);
    }
}

void WorldState::WriteBack(BodySlot& slot, b2Vec2 before, float beforeAngle) {
    b2Vec2 p = slot.body->GetPosition();
    float a = slot.body->GetAngle();
    // An exact comparison: a body at rest leaves its transform untouched, so its version stays and
    // the next Flush skips it.
    if (p == before && a == beforeAngle) return;
    Transform& t = slot.object->transform();
    Vec2 np = FromB2(p);
    t.SetPosition({np.x, np.y, t.Position().z});
    // Only the turn made in this step is added, about the world's z axis, so a tilt or mirroring
    // the object already has survives. From 0.5 to 0.6 radians adds about 5.73 degrees.
    if (a != beforeAngle) t.SetRotation(Quat::AngleAxis((a - beforeAngle) * kRadToDeg, {0.0f, 0.0f, 1.0f}) * t.Rotation());
    // Read back from the transform instead of taken from the body, so the next Flush compares
    // equal values and does not mistake this write for a move by code. The version is taken last,
    // after both setters.
    slot.world = LocalToWorld(t);
    slot.synced = PoseOf(slot.world);
    slot.syncedVersion = t.ChainVersion();
}

void WorldState::Step(float dt, int velocityIterations, int positionIterations) {
    // Indexed like bodies_, so that list must keep its order and length until the last loop is
    // done.
    before_.resize(bodies_.size());
    beforeAngle_.resize(bodies_.size());
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        BodySlot& s = *bodies_[i];
        before_[i] = s.body->GetPosition();
        beforeAngle_[i] = s.body->GetAngle();
        if (s.rigidbody == nullptr) continue;
        Constraints2D held = s.rigidbody->constraints_;
        if ((held & Constraints2D::FreezePosition) == Constraints2D::None) continue;
        // Stops the held axes from starting the step with speed. Gravity, forces and contacts can
        // still push them during it, which is why the position is restored afterwards.
        b2Vec2 v = s.body->GetLinearVelocity();
        if (HasAll(held, Constraints2D::FreezePositionX)) v.x = 0.0f;
        if (HasAll(held, Constraints2D::FreezePositionY)) v.y = 0.0f;
        s.body->SetLinearVelocity(v);
    }

    world_.Step(dt, velocityIterations, positionIterations);

    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        BodySlot& s = *bodies_[i];
        // Bodies without a component, static ones and those switched off are not moved by the
        // step, so there is nothing to write back.
        if (s.rigidbody == nullptr || s.body->GetType() == b2_staticBody || !s.body->IsEnabled()) continue;
        Constraints2D held = s.rigidbody->constraints_;
        if ((held & Constraints2D::FreezePosition) != Constraints2D::None) {
            // Held axes go back to where they were; their speed stays zero.
            b2Vec2 p = s.body->GetPosition();
            b2Vec2 v = s.body->GetLinearVelocity();
            if (HasAll(held, Constraints2D::FreezePositionX)) {
                p.x = before_[i].x;
                v.x = 0.0f;
            }
            if (HasAll(held, Constraints2D::FreezePositionY)) {
                p.y = before_[i].y;
                v.y = 0.0f;
            }
            // With X held at 3 and a push to 3.02, x returns to 3 while y keeps its movement.
            // SetTransform is left out when nothing was displaced.
            if (!(p == s.body->GetPosition())) s.body->SetTransform(p, s.body->GetAngle());
            s.body->SetLinearVelocity(v);
        }
        WriteBack(s, before_[i], beforeAngle_[i]);
    }

    // Runs after the held axes are restored, so trigger overlaps are tested at the final
    // positions. Enter and exit events are only buffered here.
    contacts_.Update(world_, colliders_);
}

// ---------------------------------------------------------------- queries

bool WorldState::Accepts(const ColliderSlot& slot, const QueryFilter& filter) const {
    if (slot.body == nullptr || !slot.body->body->IsEnabled()) return false;
    const Collider2D& c = *slot.collider;
    if (c.isTrigger_ && !filter.includeTriggers) return false;
    const int layer = c.gameObject().Layer();
    // The range check comes first because shifting by a negative count or by 32 is undefined.
    // Layer 3 tests the mask's bit of value 8.
    return layer >= 0 && layer < 32 && (filter.layerMask & (1u << static_cast<unsigned>(layer))) != 0;
}

std::vector<Collider2D*> WorldState::OverlapPoint(Vec2 point, const QueryFilter& filter) {
    if (!Finite(point)) return {};
    // Brings in transforms, colliders and shapes changed since the last step before anything is
    // looked up.
    Flush();
    const b2Vec2 p = ToB2(point);
    b2AABB box;
    // A point has no extent, so the broad phase gets a tiny box around it; TestPoint then decides
    // with the exact point. Box2D edges contain no point, so segment pieces are never hit here.
    box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
    std::vector<b2Fixture*> near;
    GatherFixtures gather(near);
    world_.QueryAABB(&gather, box);
    std::vector<const ColliderSlot*> hits;
    for (b2Fixture* f : near) {
        const ColliderSlot& slot = *SlotOf(f);
        if (Accepts(slot, filter) && f->TestPoint(p)) hits.push_back(&slot);
    }
    return ToColliders(hits);
}

std::vector<Collider2D*> WorldState::OverlapBox(Vec2 center, Vec2 size, float angleDegrees,
                                                const QueryFilter& filter) {
    if (!Finite(center) || !Finite(size) || !std::isfinite(angleDegrees)) return {};
    Flush();
    // Negative sizes count as positive, and a zero side is widened to the slop so that the query
    // remains a valid polygon.
    const float hx = std::max(std::fabs(size.x) * 0.5f * kMetresPerUnit, b2_linearSlop);
    const float hy = std::max(std::fabs(size.y) * 0.5f * kMetresPerUnit, b2_linearSlop);
    b2PolygonShape query;
    // Centre and angle go into the polygon's own corners, so it is already in world space and is
    // used with the identity transform below.
    query.SetAsBox(hx, hy, ToB2(center), angleDegrees * kDegToRad);
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    query.ComputeAABB(&box, identity, 0);
    std::vector<b2Fixture*> near;
    GatherFixtures gather(near);
    world_.QueryAABB(&gather, box);
    std::vector<const ColliderSlot*> hits;
    for (b2Fixture* f : near) {
        const ColliderSlot& slot = *SlotOf(f);
        // The broad phase compares upright boxes only, so a turned query box also gathers fixtures
        // near its corners; the overlap test drops those.
        if (Accepts(slot, filter) && b2TestOverlap(&query, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
            hits.push_back(&slot);
    }
    return ToColliders(hits);
}

}  // namespace engine::detail
