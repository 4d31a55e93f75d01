/*
 * Steers each onlooker round a focus point, frame by frame. A pull from the focus and a push from
 * close neighbours are weighted and added, and the sum becomes a destination one unit ahead for
 * the nav agent, which does the walking. An agent far outside the ring with nobody close heads for
 * the focus itself. The behaviour in the shared settings decides whether the pull may draw in,
 * drive away or lead to a place on the ring.
 */
#include "scenes/agents/Crowd.h"

#include "engine/Stage.h"
#include "engine/navigation/NavAgent.h"

namespace Wendrake {
namespace {

using Stage::Vec3;
using Behaviour = CrowdAgentSettings::Behaviour;

constexpr float fullTurn = 360;

}  // namespace

void CrowdAgentSettings::Describe(Stage::Type<CrowdAgentSettings>& type) {
    using Settings = CrowdAgentSettings;
    type.Field("focusPoint", &Settings::focusPoint)
        .Field("moveTowardsFocusPoint", &Settings::moveTowardsFocusPoint)
        .Field("keepLookingAtFocusPoint", &Settings::keepLookingAtFocusPoint)
        .Field("agentsAvoidanceWeight", &Settings::agentsAvoidanceWeight)
        .Field("focusWeight", &Settings::focusWeight)
        .Field("baseSpeed", &Settings::baseSpeed)
        .Field("fleeSpeed", &Settings::fleeSpeed)
        .Field("acceleration", &Settings::acceleration)
        .Field("angularSpeed", &Settings::angularSpeed)
        .Field("lookAtAttenuation", &Settings::lookAtAttenuation)
        .Field("minDistanceBetweenAgents", &Settings::minDistanceBetweenAgents)
        .Field("minDistanceFromFocus", &Settings::minDistanceFromFocus)
        .Field("distanceFromFocusRange", &Settings::distanceFromFocusRange)
        .Field("behaviour", &Settings::behaviour);
}

void Crowd::Describe(Stage::Type<Crowd>& type) {
    type.Base<AgentsManager>()
        .Field("m_settings", &Crowd::m_settings)
        .Operation("SetState", &Crowd::SetState)
        .Operation("SetImmobile", &Crowd::SetImmobile);
}

void CrowdAgent::Describe(Stage::Type<CrowdAgent>& type) {
    type.Base<GenericAgent>().Operation("SetDestination", &CrowdAgent::SetDestination);
}

void CrowdAgent::SetDestination(Vec3 destination) {
    NavMeshAgent()->SetDestination(destination);
}

// These values are applied at initialisation and not again in OnFrame, so a later change to the
// focus point, turning speed or acceleration needs a new launch to take effect.
void CrowdAgent::SpecificInit(const AgentSettings&, const Others&) {
    const auto& settings = SettingsAs<CrowdAgentSettings>();
    m_focusPoint = settings.focusPoint;
    Stage::NavAgent& agent = *NavMeshAgent();
    // When the agent must keep facing the focus, OnFrame sets the rotation, and the nav agent
    // would fight it by turning towards the path.
    agent.updateRotation = !settings.keepLookingAtFocusPoint;
    agent.angularSpeed = settings.angularSpeed;
    agent.acceleration = settings.acceleration;
}

void CrowdAgent::OnFrame() {
    const auto& settings = SettingsAs<CrowdAgentSettings>();
    Stage::Transform& transform = GetTransform();
    const Vec3 toFocus = m_focusPoint->Position() - transform.Position();
    const float distance = Stage::Length(toFocus);
    const Vec3 pull = FocusDirection(settings, toFocus) * settings.focusWeight;
    const Vec3 push = GetAgentsAvoidanceDirection(settings.minDistanceBetweenAgents) * settings.agentsAvoidanceWeight;
    // Normalising gives a full step whatever the weights leave over: with the default weights, a
    // unit push straight against the pull leaves 1 - 0.7 = 0.3, which becomes a whole unit away
    // from the neighbours.
    const Vec3 direction = Stage::Normalized(pull + push);

    // The closer the focus, the faster the agent. By default it moves at 6 at a distance of 8, at
    // 10.5 at a distance of 4, and at 15 right at the focus.
    const float alarm = Stage::InverseLerp(settings.minDistanceFromFocus, 0, distance);
    NavMeshAgent()->speed = Stage::Lerp(settings.baseSpeed, settings.fleeSpeed, alarm);
    // An agent with nowhere to go turns to watch the focus; one that walks does so only if told to
    // keep looking. By default, a frame of 0.02 seconds covers 0.06 of the turn that remains.
    if (Stage::IsZero(direction) || settings.keepLookingAtFocusPoint) {
        const float turn = Stage::Time::Delta() * settings.lookAtAttenuation;
        transform.SetRotation(Stage::Lerp(transform.Rotation(), Stage::LookRotation(toFocus, transform.Up()), turn));
    }

    // By default this begins beyond 8 + 2 = 10 units. A push from any neighbour cancels the clear
    // run, so that agents coming in together still spread out.
    const bool isOutside = distance > settings.minDistanceFromFocus + settings.distanceFromFocusRange;
    const bool hasClearRun = isOutside && Stage::IsZero(push) && settings.canChase();
    // A zero direction makes the agent's own position the destination, which holds it in place.
    SetDestination(hasClearRun ? m_focusPoint->Position() : transform.Position() + direction);
}

// Yields a unit vector or zero. By default an agent is content between 6 and 10 units from the
// focus: at 5 it is 3 inside the ring and backs away, at 11 it is 3 outside and closes in.
// Immobile allows neither, which leaves only the push from neighbours.
Vec3 CrowdAgent::FocusDirection(const CrowdAgentSettings& settings, const Vec3& toFocus) const {
    if (settings.behaviour == Behaviour::Circle) return CircleDirection(settings, toFocus);
    const float beyondRing = Stage::Length(toFocus) - settings.minDistanceFromFocus;
    if (beyondRing < -settings.distanceFromFocusRange && settings.canFlee()) return -Stage::Normalized(toFocus);
    const bool closesIn = settings.moveTowardsFocusPoint && settings.canChase();
    return beyondRing > settings.distanceFromFocusRange && closesIn ? Stage::Normalized(toFocus) : Vec3(0);
}

Vec3 CrowdAgent::CircleDirection(const CrowdAgentSettings& settings, const Vec3& toFocus) const {
    // Shares the ring out evenly by number, so the team must have been numbered. Agent 1 of 4 gets
    // 90 degrees, measured from the world's forward axis and not from the way the focus faces.
    const Vec3 bearing = Stage::AngleAxis(fullTurn * index / maxIndex, Stage::Axis::up) * Stage::Axis::forward;
    // Goes from the agent to the focus and on to the agent's place on the ring; within
    // distanceFromFocusRange of that place, it counts as arrived.
    const Vec3 toPlace = toFocus + bearing * settings.minDistanceFromFocus;
    return Stage::Length(toPlace) <= settings.distanceFromFocusRange ? Vec3(0) : Stage::Normalized(toPlace);
}

Vec3 CrowdAgentAnimatorController::GetDesiredLookAtDirection() const {
    const Stage::Ref<CrowdAgent> agent = Agent().As<CrowdAgent>();
    // Before the launch there is no focus point, and the answer is a zero vector. Otherwise it is
    // the full offset from the agent, not a unit vector.
    if (!agent->focusPoint()) return {};
    return agent->focusPoint()->Position() - agent->GetTransform().Position();
}

}  // namespace Wendrake
