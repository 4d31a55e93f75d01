/*
 * Keeps an entry for each collider and a SimulatedBody for each rigid body added to it, and brings
 * their fixtures up to date in CatchUp, before a step or a question. A step catches up, simulates,
 * catches up again with the poses written back, works out which trigger pairs met or parted, and
 * then tells the listeners. The moved flag links these stages: Refit and Follow raise it, Simulate
 * and FindMeetings read it, and FindMeetings clears it last.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/RigidBody.h"

namespace Stage {
namespace {

// Rounding in the transforms must not count as a part having moved within its body.
bool Alike(const RigidPose& a, const RigidPose& b) {
    constexpr float slack = 1e-3f, angleSlack = 0.5f;
    return Distance(a.position, b.position) < slack && Angle(a.rotation, b.rotation) < angleSlack;
}

Simulation::Filter On(LayerMask layers) {
    return [layers](const Fixture& fixture) { return layers.Contains(fixture.traits.layer); };
}

// An earlier callback may have switched off or destroyed anything.
template <class Listener, class Call>
void Tell(const Ref<Collider>& collider, const Ref<Collider>& other, Call call) {
    if (!collider || !other) return;
    const Ref<RigidBody> body = collider->Body();
    const Object& object = collider->GetObject();
    const auto deliver = [&](Listener& listener) {
        if (other) call(listener, *other);
    };
    if (object.IsActive()) object.Notify<Listener>(deliver);
    // Skipped when the body sits on the collider's own object, whose listeners have been told in
    // the line above and would hear of it twice.
    if (body && &body->GetObject() != &object && body->IsRunning()) body->GetObject().Notify<Listener>(deliver);
}

// An impact is described from the first collider's side; for the second, a side of -1 turns the
// normal and the velocity around.
void TellOfImpact(const Ref<Collider>& collider, const Ref<Collider>& struck, const Simulation::Impact& impact,
                  float side) {
    Tell<CollisionListener>(collider, struck, [&](CollisionListener& listener, Collider& other) {
        listener.OnCollisionEnter({other, impact.point, impact.normal * side, impact.relativeVelocity * side});
    });
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    Join(Phase::Input, &PhysicsWorld::ShowPresent);
    Join(Phase::Physics, &PhysicsWorld::Step);
    Join(Phase::Pointer, &PhysicsWorld::ShowBlend);
}

void PhysicsWorld::Add(Collider& collider) {
    // Ids only grow and new entries go to the back, so the entries stay sorted by id, as the
    // binary search in Find needs. Counting starts at 1, which leaves 0 for a collider that is not
    // in the world.
    collider.m_id = ++m_lastId;
    m_entries.push_back({collider.m_id, &collider});
}

void PhysicsWorld::Remove(Collider& collider) {
    const ColliderId id = std::exchange(collider.m_id, 0);
    Entry* entry = Find(id);
    if (!entry) return;
    // The mover was assembled from this fixture, so it goes before the fixture is destroyed with
    // its entry. The body can be null for a part of a mover, since removing a body clears it and
    // leaves the refit for later.
    if (entry->IsPartOfMover() && entry->body) entry->body->Dismantle();
    m_entries.erase(m_entries.begin() + (entry - m_entries.data()));
    // These pairs end without an exit being told. None may stay behind, because FindMeetings looks
    // up both ids of each pair and expects to find them.
    std::erase_if(m_meeting, [id](const ColliderPair& pair) { return pair.first == id || pair.second == id; });
}

void PhysicsWorld::Reconsider(Collider& collider) {
    // The collider must be in the world, as its entry is used unchecked.
    Find(collider.m_id)->stale = true;
}

void PhysicsWorld::Add(RigidBody& body) {
    m_bodies.push_back(std::make_unique<SimulatedBody>(body));
    // The body's colliders may already be fitted to another body or to none, so they are told to
    // look again.
    Reconsider(body);
}

void PhysicsWorld::Remove(RigidBody& body) {
    const SimulatedBody* leaving = Find(&body);
    for (Entry& entry : m_entries) {
        if (entry.body != leaving) continue;
        // Cleared at once because the simulated body is destroyed below. The next refit looks for
        // another body above the collider, or leaves it without one.
        entry.body = nullptr;
        entry.stale = true;
    }
    std::erase_if(m_bodies, [leaving](const auto& listed) { return listed.get() == leaving; });
}

void PhysicsWorld::Reconsider(RigidBody& body) {
    Find(&body)->Dismantle();
    for (const Ref<Collider>& collider : body.GetComponentsInChildren<Collider>()) collider->OnFieldsChanged();
}

PhysicsWorld::Entry* PhysicsWorld::Find(ColliderId id) {
    const auto found = std::ranges::lower_bound(m_entries, id, {}, &Entry::id);
    return found != m_entries.end() && found->id == id ? &*found : nullptr;
}

SimulatedBody* PhysicsWorld::Find(const RigidBody* body) {
    const auto found = std::ranges::find(m_bodies, body, [](const auto& listed) { return &listed->component; });
    return found != m_bodies.end() ? found->get() : nullptr;
}

void PhysicsWorld::CatchUp() {
    for (Entry& entry : m_entries) {
        // An entry starts out stale, so the layer is compared only once Refit has made a fixture.
        if (entry.stale || entry.fixture->traits.layer != entry.collider->GetObject().GetLayer()) {
            Refit(entry);
        } else if (entry.poseVersion != entry.collider->GetTransform().PoseVersion()) {
            Follow(entry);
        }
    }
    // Bodies come after the entries, since a refit may take a mover apart and assembling one needs
    // the new fixtures.
    for (const auto& body : m_bodies) {
        body->FollowTransform();
        if (body->NeedsAssembly()) Assemble(*body);
    }
}

void PhysicsWorld::Refit(Entry& entry) {
    const Collider& collider = *entry.collider;
    // Takes apart the mover that the old fixture belonged to. The second call below does so for
    // the mover that the new fixture joins, which may be another one.
    if (entry.IsPartOfMover() && entry.body) entry.body->Dismantle();
    entry.body = Find(collider.Body().Get());

    const bool dynamic = entry.body && !entry.body->component.IsKinematic();
    const Fixture::Role solid = dynamic ? Fixture::Role::PartOfMover : Fixture::Role::Solid;
    // A trigger is never part of a mover, even on a dynamic body, but its entry still names the
    // body, so that CanTrigger can pass over colliders of the same body.
    const Fixture::Traits traits{collider.IsTrigger() ? Fixture::Role::Trigger : solid, collider.GetObject().GetLayer(),
                                 std::max(collider.m_friction, 0.f), Clamp01(collider.m_bounciness)};
    entry.fixture =
        std::make_unique<Fixture>(m_simulation, entry.id, collider.WorldShape(), collider.WorldPose(), traits);
    if (entry.IsPartOfMover()) {
        entry.body->Dismantle();
        entry.inBody = PoseInBody(entry);
    }
    entry.scale = collider.GetTransform().WorldScale();
    entry.poseVersion = collider.GetTransform().PoseVersion();
    entry.stale = false;
    // Counts as a move even if it stands where it did, so that a change of role, shape or layer
    // has its meetings looked at again.
    entry.moved = true;
}

void PhysicsWorld::Follow(Entry& entry) {
    const Transform& transform = entry.collider->GetTransform();
    // When the whole body moves, its parts keep their poses within it and the mover can stay. Only
    // a part that shifted against its body needs a new assembly.
    const bool shiftedInBody = entry.IsPartOfMover() && !Alike(entry.inBody, PoseInBody(entry));
    // The shape is built at the world's scale, so a new scale needs a new fixture.
    if (shiftedInBody || !Same(transform.WorldScale(), entry.scale)) return Refit(entry);
    // Added to rather than overwritten, because a question may catch up several times between two
    // steps and an earlier move must not be lost.
    entry.moved |= entry.fixture->MoveTo(entry.collider->WorldPose());
    entry.poseVersion = transform.PoseVersion();
}

RigidPose PhysicsWorld::PoseInBody(const Entry& entry) const {
    const Transform& body = entry.body->component.GetTransform();
    const RigidPose part = entry.collider->WorldPose();
    // With the body at (5, 0, 0) and unturned, a part at (7, 0, 0) lies at (2, 0, 0) within it.
    return {body.DirectionToLocal(part.position - body.Position()), Inverse(body.Rotation()) * part.rotation};
}

void PhysicsWorld::Assemble(SimulatedBody& body) {
    std::vector<const Fixture*> parts;
    for (const Entry& entry : m_entries) {
        if (entry.body == &body && entry.IsPartOfMover()) parts.push_back(entry.fixture.get());
    }
    body.Assemble(m_simulation, std::move(parts));
}

// All contacts are gathered before the first is told, since listeners may change the scene.
void PhysicsWorld::Step() {
    CatchUp();
    std::vector<std::pair<Couple, Simulation::Impact>> impacts;
    // Couples hold references instead of ids, because a listener may remove a collider, whose id
    // would then find no entry.
    for (const Simulation::Impact& impact : Simulate()) impacts.emplace_back(CoupleOf(impact.pair), impact);

    for (const auto& [couple, begins] : FindMeetings()) {
        const auto call = std::mem_fn(begins ? &TriggerListener::OnTriggerEnter : &TriggerListener::OnTriggerExit);
        Tell<TriggerListener>(couple[0], couple[1], call);
        Tell<TriggerListener>(couple[1], couple[0], call);
    }
    for (const auto& [couple, impact] : impacts) {
        TellOfImpact(couple[0], couple[1], impact, 1);
        TellOfImpact(couple[1], couple[0], impact, -1);
    }
}

std::vector<Simulation::Impact> PhysicsWorld::Simulate() {
    for (Entry& entry : m_entries) {
        // A collider that has stopped is measured once more, so that it does not go on pushing
        // with its old velocity.
        if (entry.moved || entry.pushing) entry.fixture->MeasureVelocity(Time::physicsStep);
        entry.pushing = entry.moved;
    }
    for (const auto& body : m_bodies) body->BeforeStep(Time::physicsStep);
    // Even when everything sleeps, Step goes on to look for meetings, since a collider moved by
    // its transform can still enter a trigger.
    if (!m_simulation.AnyAwake()) return {};

    std::vector<Simulation::Impact> impacts = m_simulation.Step(Time::physicsStep);
    for (const auto& body : m_bodies) body->AfterStep();
    // AfterStep has written new poses to the transforms; the fixtures must follow before
    // FindMeetings compares them.
    CatchUp();
    return impacts;
}

// Only colliders that moved are looked at again. Partings come first.
std::vector<PhysicsWorld::Meeting> PhysicsWorld::FindMeetings() {
    std::set<ColliderPair> found;
    for (const Entry& entry : m_entries) {
        if (!entry.moved) continue;
        const auto candidate = [&](const Fixture& fixture) { return CanTrigger(entry, *Find(fixture.id)); };
        for (const ColliderId other :
             m_simulation.Overlap(entry.fixture->Geometry(), entry.fixture->Placement(), candidate)) {
            // The smaller id goes first, so 7 finding 3 and 3 finding 7 give the one pair (3, 7).
            found.insert(std::minmax(entry.id, other));
        }
    }

    std::vector<Meeting> meetings;
    for (auto pair = m_meeting.begin(); pair != m_meeting.end();) {
        // If neither collider moved, the pair was not searched for, and its absence from the found
        // pairs does not mean that it parted.
        const bool parted = (Find(pair->first)->moved || Find(pair->second)->moved) && !found.contains(*pair);
        if (parted) meetings.push_back({CoupleOf(*pair), false});
        pair = parted ? m_meeting.erase(pair) : std::next(pair);
    }
    for (const ColliderPair& pair : found) {
        // The insertion succeeds only for a new pair, so one that stays together is not told of
        // again.
        if (m_meeting.insert(pair).second) meetings.push_back({CoupleOf(pair), true});
    }
    for (Entry& entry : m_entries) entry.moved = false;
    return meetings;
}

bool PhysicsWorld::CanTrigger(const Entry& a, const Entry& b) const {
    // Two colliders without a body both have a null one, so this also rules out pairs that belong
    // to no body.
    return a.body != b.body && (a.collider->IsTrigger() || b.collider->IsTrigger()) &&
           m_layers.Meet(a.fixture->traits.layer, b.fixture->traits.layer);
}

PhysicsWorld::Couple PhysicsWorld::CoupleOf(ColliderPair pair) {
    return {Find(pair.first)->collider, Find(pair.second)->collider};
}

void PhysicsWorld::ShowBlend() {
    Show(Time::PhysicsLead());
}

void PhysicsWorld::Show(float blend) {
    for (const auto& body : m_bodies) {
        // A transform set by the game must be taken over first, or the blend would overwrite it.
        body->FollowTransform();
        body->Show(blend);
    }
}

std::vector<RayHit> PhysicsWorld::Cast(const Ray& ray, float maxDistance, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // The dot product is not finite if any part of the ray is not, and the negated comparison
    // refuses a distance that is not a number. An infinite distance is allowed.
    if (IsZero(unit.direction) || !std::isfinite(Dot(unit.origin, unit.direction)) || !(maxDistance > 0)) return {};
    CatchUp();
    std::vector<RayHit> hits;
    for (const Simulation::Hit& hit : m_simulation.Cast(unit.origin, unit.direction, maxDistance, On(layers))) {
        hits.push_back({Find(hit.id)->collider, unit.At(hit.distance), hit.normal, hit.distance});
    }
    return hits;
}

std::vector<Ref<Collider>> PhysicsWorld::Overlap(const Shape& shape, const RigidPose& pose, LayerMask layers) {
    CatchUp();
    std::vector<Ref<Collider>> colliders;
    for (const ColliderId id : m_simulation.Overlap(BulletShape(shape).Get(), ToBullet(pose), On(layers))) {
        colliders.emplace_back(Find(id)->collider);
    }
    return colliders;
}

}  // namespace Stage
