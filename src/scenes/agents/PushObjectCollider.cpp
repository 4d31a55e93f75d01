/*
 * Keeps a list of the bodies inside a trigger volume and pushes each of them every frame. Bodies
 * join through Add, either from the overlap query on enabling or from the enter event, and
 * AcceptedBody filters them by layer and tag. Each entry remembers how its body came and how far
 * its push has built up. Release hands the body back when it leaves or the component is disabled.
 */
#include "scenes/agents/PushObjectCollider.h"

#include "engine/Stage.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "interaction/player/CharacterMotor.h"

namespace Wendrake {

using Stage::Ref;
using Stage::Vec3;

void PushObjectCollider::Describe(Stage::Type<PushObjectCollider>& type) {
    type.Field("colliderType", &PushObjectCollider::colliderType)
        .Field("pushType", &PushObjectCollider::pushType)
        .Field("layerMask", &PushObjectCollider::layerMask)
        .Field("tagConstraints", &PushObjectCollider::tagConstraints)
        .Field("power", &PushObjectCollider::power)
        .Field("powerAcceleraion", &PushObjectCollider::powerAcceleraion);
}

void PushObjectCollider::OnCreate() {
    // A box wins if both are present; with neither, the configured type stays.
    if (GetComponent<Stage::BoxCollider>()) {
        colliderType = ColliderType::Box;
    } else if (GetComponent<Stage::SphereCollider>()) {
        colliderType = ColliderType::Sphere;
    }
}

void PushObjectCollider::OnEnable() {
    // Enter events are ignored while the component is not running, so what is already inside has
    // to be looked up.
    for (const Ref<Stage::Collider>& collider : Overlapping()) Add(*collider);
}

void PushObjectCollider::OnDisable() {
    // The list is emptied as well, so a body found on the next enabling starts again from no push.
    for (const PushedObject& object : std::exchange(m_objectsInside, {})) object.Release();
}

std::vector<Ref<Stage::Collider>> PushObjectCollider::Overlapping() const {
    const Stage::Transform& zone = GetTransform();
    if (colliderType == ColliderType::Sphere) {
        const Stage::SphereCollider& sphere = *GetComponent<Stage::SphereCollider>();
        return Stage::Physics::OverlapSphere(zone.Position() + sphere.Center(), sphere.Radius());
    }
    const Stage::BoxCollider& box = *GetComponent<Stage::BoxCollider>();
    // Half of the scaled size, made positive because a mirrored object has a negative scale: size
    // 2 at scale -3 gives 3.
    const Vec3 halfExtents = glm::abs(box.Size() * zone.WorldScale()) / 2.f;
    return Stage::Physics::OverlapBox(zone.Position() + box.Center(), halfExtents, zone.Rotation());
}

void PushObjectCollider::OnTriggerEnter(Stage::Collider& other) {
    if (IsRunning()) Add(other);
}

void PushObjectCollider::OnTriggerExit(Stage::Collider& other) {
    const Ref<Stage::RigidBody> body = AcceptedBody(other);
    const auto entry = std::ranges::find(m_objectsInside, body, &PushedObject::rigidbody);
    if (entry == m_objectsInside.end()) return;
    entry->Release();
    m_objectsInside.erase(entry);
}

Ref<Stage::RigidBody> PushObjectCollider::AcceptedBody(const Stage::Collider& collider) const {
    const Stage::Object& object = collider.GetObject();
    const auto isItsTag = [&](const std::string& tag) { return object.HasTag(tag); };
    // An empty list of tags lets every tag through.
    if (!layerMask.Contains(object.GetLayer()) || !std::ranges::all_of(tagConstraints, isItsTag)) return nullptr;
    return object.GetComponentInParents<Stage::RigidBody>();
}

void PushObjectCollider::Add(const Stage::Collider& collider) {
    const Ref<Stage::RigidBody> body = AcceptedBody(collider);
    // A body with several colliders is reported once for each, but must be listed and pushed only
    // once.
    if (!body || std::ranges::count(m_objectsInside, body, &PushedObject::rigidbody) > 0) return;
    const bool hasAgent = static_cast<bool>(body->GetComponent<Stage::NavAgent>());
    // The kinematic flag has to be read before it is cleared below, or Release could not restore
    // it.
    m_objectsInside.push_back({.rigidbody = body,
                               .hasAgent = hasAgent,
                               .motor = body->GetComponent<CharacterMotor>(),
                               .kinematic = body->IsKinematic(),
                               .acceleration = powerAcceleraion});
    if (!hasAgent) body->SetKinematic(false);
}

void PushObjectCollider::OnFrame() {
    // What is destroyed inside the volume never leaves it.
    std::erase_if(m_objectsInside, [](const PushedObject& object) { return !object.rigidbody; });
    const Stage::Transform& zone = GetTransform();
    // By reference, because Push advances the build-up stored in the entry.
    for (PushedObject& object : m_objectsInside) {
        const Vec3 outwards = object.rigidbody->GetTransform().Position() - zone.Position();
        object.Push((pushType == PushType::Directional ? zone.Forward() : Stage::Normalized(outwards)) * power);
    }
}

void PushObjectCollider::PushedObject::Push(Vec3 force) {
    const float seconds = Stage::Time::Delta();
    rigidbody->SetKinematic(false);
    // With an acceleration of 0.5 the share reaches 0.5 after one second and stays at 1 from the
    // second on.
    accelerationValue = Stage::Clamp01(accelerationValue + seconds * acceleration);
    if (!hasAgent) {
        rigidbody->AddAcceleration(force * accelerationValue);
    } else if (motor) {
        // The motor gets this frame's portion, hence the factor of seconds, which the rigid body's
        // acceleration above does without.
        motor->AddExternalForce(force * seconds * accelerationValue);
    }
}

void PushObjectCollider::PushedObject::Release() const {
    // The body may have been destroyed inside. Walkers always end up kinematic, other things as
    // they came.
    if (rigidbody) rigidbody->SetKinematic(hasAgent || kinematic);
}

}  // namespace Wendrake
