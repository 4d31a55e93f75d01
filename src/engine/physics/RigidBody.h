#pragma once

#include "engine/core/Component.h"
#include "engine/physics/BodyTraits.h"

namespace Stage {

// Hands its object to the simulation, with the colliders on it and below it. Setting the transform teleports it.
// A kinematic body is moved by its transform alone: it pushes others, has no velocity and ignores forces.
class RigidBody : public Component, public BodyTraits {
public:
    static void Describe(Type<RigidBody>& type);

    bool IsKinematic() const { return m_isKinematic; }
    void SetKinematic(bool isKinematic);

    const Vec3& Velocity() const { return m_motion.velocity; }
    void SetVelocity(const Vec3& velocity);
    // In radians a second.
    void SetAngularVelocity(const Vec3& angularVelocity);

    // These two act for the length of the next physics step.
    void AddForce(const Vec3& force) { AddAcceleration(force / mass); }
    void AddAcceleration(const Vec3& acceleration);
    // Changes the velocity at once.
    void AddImpulse(const Vec3& impulse) { SetVelocity(Velocity() + impulse / mass); }

    void OnFieldsChanged() override;

private:
    friend class SimulatedBody;

    void OnAuthoringEdit() override;
    void OnEnable() override;
    void OnDisable() override;
    void Disturb(Vec3& quantity, const Vec3& value);
    void Halt();

    bool m_isKinematic = false;
    Motion m_motion;
    Vec3 m_acceleration;
    bool m_disturbed = false;  // since the last step
};

}  // namespace Stage
