/*
 * Holds a body's motion as the game sees it. Setters go through Disturb, which raises a flag that
 * makes SimulatedBody hand the motion to the simulation before the next step; afterwards the
 * result is written back here. Changed fields go to the PhysicsWorld instead, which takes the
 * mover apart to be built anew.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Type.h"
#include "engine/physics/PhysicsWorld.h"

namespace Stage {

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Field("mass", &BodyTraits::mass)
        .Field("drag", &BodyTraits::drag)
        .Field("angularDrag", &BodyTraits::angularDrag)
        .Field("useGravity", &BodyTraits::useGravity)
        .Field("freezeRotation", &BodyTraits::freezeRotation)
        .Field("isKinematic", &RigidBody::m_isKinematic)
        .Operation("SetKinematic", &RigidBody::SetKinematic)
        .Operation("SetVelocity", &RigidBody::SetVelocity)
        .Operation("AddImpulse", &RigidBody::AddImpulse);
}

void RigidBody::SetKinematic(bool isKinematic) {
    if (std::exchange(m_isKinematic, isKinematic) != isKinematic) OnFieldsChanged();
}

void RigidBody::SetVelocity(const Vec3& velocity) {
    Disturb(m_motion.velocity, velocity);
}

void RigidBody::SetAngularVelocity(const Vec3& angularVelocity) {
    if (!freezeRotation) Disturb(m_motion.angularVelocity, angularVelocity);
}

void RigidBody::AddAcceleration(const Vec3& acceleration) {
    // Accelerations add up until a step uses them.
    Disturb(m_acceleration, m_acceleration + acceleration);
}

void RigidBody::Disturb(Vec3& quantity, const Vec3& value) {
    // Comes first, so a kinematic body refuses such values too.
    if (!std::isfinite(SquaredLength(value))) throw std::invalid_argument("A body's motion must be a finite number");
    if (m_isKinematic || quantity == value) return;
    quantity = value;
    m_disturbed = true;
}

void RigidBody::Halt() {
    m_motion = {};
    m_acceleration = {};
}

void RigidBody::OnAuthoringEdit() {
    constexpr float leastMass = 1e-4f;
    // Forces and impulses are divided by the mass, so it must stay above 0.
    mass = std::max(mass, leastMass);
}

void RigidBody::OnFieldsChanged() {
    OnAuthoringEdit();
    if (m_isKinematic) Halt();
    if (IsRunning()) PhysicsWorld::Get().Reconsider(*this);
}

void RigidBody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void RigidBody::OnDisable() {
    // The motion lives in this component, so without this a body enabled again would resume its
    // old velocity.
    Halt();
    PhysicsWorld::Get().Remove(*this);
}

}  // namespace Stage
