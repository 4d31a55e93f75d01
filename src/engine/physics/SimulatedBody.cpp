/*
 * Keeps a body's component, transform and mover in agreement. It remembers the poses before and
 * after the last step, for Show to blend between, and the pose last seen in the transform, so that
 * FollowTransform can take any difference as a teleport.
 */
#include "engine/physics/SimulatedBody.h"

#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

namespace Stage {

bool SimulatedBody::NeedsAssembly() const {
    return !m_mover && !component.IsKinematic();
}

void SimulatedBody::Assemble(Simulation& simulation, std::vector<const Fixture*> parts) {
    if (!m_shown) m_shown = m_previous = m_present = TransformPose();
    m_mover = std::make_unique<Mover>(simulation, *m_shown, std::move(parts), component);
    // The parts were placed by a transform that may show a blend, so the mover is built at the
    // shown pose and then moved to the simulated one.
    m_mover->MoveTo(m_present);
    component.m_disturbed = true;
}

void SimulatedBody::Dismantle() {
    m_mover.reset();
    // Forgotten so that a body that turns dynamic later starts from its transform.
    if (component.IsKinematic()) m_shown.reset();
}

void SimulatedBody::FollowTransform() {
    if (!m_shown) return;
    const RigidPose pose = TransformPose();
    if (pose == *m_shown) return;
    // Compared apart, so that setting only the position keeps the simulated rotation, and the
    // other way round.
    if (pose.position != m_shown->position) m_previous.position = m_present.position = pose.position;
    if (pose.rotation != m_shown->rotation) m_previous.rotation = m_present.rotation = pose.rotation;
    m_shown = pose;
    if (m_mover) m_mover->MoveTo(m_present);
}

void SimulatedBody::BeforeStep(float deltaTime) {
    if (!m_mover || !std::exchange(component.m_disturbed, false)) return;
    component.m_motion.velocity += std::exchange(component.m_acceleration, {}) * deltaTime;
    m_mover->SetMotion(component.m_motion);
}

void SimulatedBody::AfterStep() {
    if (!m_mover) return;
    component.m_motion = m_mover->CurrentMotion();
    m_previous = m_present;
    if (m_mover->Awake()) m_present = m_mover->CurrentPose();
    if (m_present != m_previous) m_showsPresent = false;
    Show(1);
}

void SimulatedBody::Show(float blend) {
    const bool present = blend == 1 || m_previous == m_present;
    if (!m_mover || (present && m_showsPresent)) return;
    Transform& transform = component.GetTransform();
    transform.SetPosition(present ? m_present.position : Lerp(m_previous.position, m_present.position, blend));
    transform.SetRotation(present ? m_present.rotation : Lerp(m_previous.rotation, m_present.rotation, blend));
    // Read back from the transform, because FollowTransform compares exactly and would take any
    // rounding for a teleport.
    m_shown = TransformPose();
    m_showsPresent = present;
}

RigidPose SimulatedBody::TransformPose() const {
    return {component.GetTransform().Position(), component.GetTransform().Rotation()};
}

}  // namespace Stage
