/*
 * Holds what a manager hands to its agents and switches them on and off. An agent disables itself
 * on creation, and Init stores the settings and team mates before enabling it, so a derived class
 * can rely on both in SpecificInit.
 */
#include "scenes/agents/GenericAgent.h"

#include "engine/Stage.h"
#include "engine/navigation/NavAgent.h"
#include "scenes/agents/Avoidance.h"

namespace Wendrake {

const AgentSettings& SharedAgentSettings::Get() const {
    if (!m_owner) Stage::MissingReference::Throw(Stage::TypeName<AgentSettings>(), m_record != nullptr);
    return *m_record;
}

void GenericAgent::Describe(Stage::Type<GenericAgent>& type) {
    type.Operation("SetPause", &GenericAgent::SetPause);
}

void GenericAgent::OnCreate() {
    m_agent = GetComponent<Stage::NavAgent>();
    // Comes before the hook, so SpecifiAwake runs on a disabled agent that has no settings yet.
    SetEnabled(false);
    SpecifiAwake();
}

void GenericAgent::Init(const SharedAgentSettings& settings, Others others) {
    m_settings = settings;
    m_others = std::move(others);
    SetEnabled(true);
    SpecificInit(settings.Get(), m_others);
}

void GenericAgent::SetPause(bool pause) {
    SetEnabled(!pause);
    onPause.Raise(pause);
}

void GenericAgent::AddOther(Stage::Ref<Stage::Transform> other) {
    // Keeps each team mate in the list once, however often it is added.
    if (std::ranges::find(m_others, other) == m_others.end()) m_others.push_back(other);
}

void GenericAgent::RemoveOther(Stage::Ref<Stage::Transform> other) {
    std::erase(m_others, other);
}

Stage::Vec3 ExtendedGenericAgent::GetAgentsAvoidanceDirection(float minDistanceBetweenAgents) const {
    return AwayFromNeighbours(GetTransform().Position(), GetOthers(), minDistanceBetweenAgents);
}

}  // namespace Wendrake
