/*
 * Passes destinations and speed on to a nav agent, which `OnAuthoringReset` takes from the same
 * object. The calls use `m_agent` unchecked, so it must be set before any of them.
 */
#include "interaction/player/SimpleNavMeshAgentController.h"

#include "engine/Stage.h"
#include "engine/navigation/NavAgent.h"

namespace Wendrake {

void SimpleNavMeshAgentController::Describe(Stage::Type<SimpleNavMeshAgentController>& type) {
    using Self = SimpleNavMeshAgentController;
    type.Field("m_agent", &Self::m_agent)
        .Operation("SetDestination", Stage::Overload<Stage::Ref<Stage::Transform>>(&Self::SetDestination))
        .Operation("SetDestination", Stage::Overload<Stage::Vec3>(&Self::SetDestination))
        .Operation("SetSpeed", &Self::SetSpeed);
}

void SimpleNavMeshAgentController::OnAuthoringReset() {
    m_agent = GetComponent<Stage::NavAgent>();
}

void SimpleNavMeshAgentController::SetDestination(Stage::Ref<Stage::Transform> place) {
    // The position is read once; if the place moves later, the destination does not follow.
    SetDestination(place->Position());
}

void SimpleNavMeshAgentController::SetDestination(Stage::Vec3 position) {
    m_agent->SetDestination(position);
}

float SimpleNavMeshAgentController::GetSpeed() const {
    // The length of the velocity: (3, 0, 4) gives 5.
    return Stage::Length(m_agent->Velocity());
}

void SimpleNavMeshAgentController::SetSpeed(float speed) {
    m_agent->speed = speed;
}

Stage::Vec3 SimpleNavMeshAgentController::GetSteeringTarget() const {
    return m_agent->SteeringTarget();
}

}  // namespace Wendrake
