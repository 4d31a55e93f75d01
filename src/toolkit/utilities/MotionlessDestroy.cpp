/*
 * Counts down physics steps while the body is slow, and removes the object when the time runs out.
 * A single faster step starts the count afresh, so the rest must be unbroken.
 */
#include "toolkit/utilities/MotionlessDestroy.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/physics/RigidBody.h"
#include "toolkit/utilities/ObjectsPooler.h"

namespace Wendrake {

void MotionlessDestroy::Describe(Stage::Type<MotionlessDestroy>& type) {
    type.Field("useObjectPooler", &MotionlessDestroy::useObjectPooler)
        .Field("immobileVelocityThreshold", &MotionlessDestroy::immobileVelocityThreshold)
        .Field("immobileTimeNeeded", &MotionlessDestroy::immobileTimeNeeded);
}

void MotionlessDestroy::OnCreate() {
    m_rigidbody = GetComponent<Stage::RigidBody>();
    // Takes the place of the field's default, so that the first countdown also lasts
    // `immobileTimeNeeded`.
    immobileTimer = immobileTimeNeeded;
}

void MotionlessDestroy::OnPhysicsStep() {
    // Reads and clears the flag at once, so one step is skipped after each enabling.
    if (std::exchange(m_waitInit, false)) return;
    // A speed exactly at the threshold still counts as lying still.
    if (Stage::Length(m_rigidbody->Velocity()) > immobileVelocityThreshold) {
        immobileTimer = immobileTimeNeeded;
        return;
    }
    immobileTimer -= Stage::Time::physicsStep;
    if (immobileTimer > 0) return;
    if (useObjectPooler) {
        Helper::Utilities::ObjectsPooler::instance()->Destroy(&GetObject());
    } else {
        Stage::Destroy(&GetObject());
    }
}

}  // namespace Wendrake
