#pragma once

#include "engine/core/Component.h"

namespace Stage {
class RigidBody;
}

namespace Wendrake {

// Removes its object once its rigid body has lain still for a while.
class MotionlessDestroy : public Stage::Component {
public:
    static void Describe(Stage::Type<MotionlessDestroy>& type);

    bool useObjectPooler = false;  // gives it back to the pool instead of destroying it
    float immobileVelocityThreshold = 0.2f;
    float immobileTimeNeeded = 5;  // seconds
    float immobileTimer = 5;       // seconds left

private:
    void OnCreate() override;
    void OnEnable() override { m_waitInit = true; }
    void OnPhysicsStep() override;

    Stage::Ref<Stage::RigidBody> m_rigidbody;
    bool m_waitInit = true;  // gives a throw one step to show in the velocity
};

}  // namespace Wendrake
