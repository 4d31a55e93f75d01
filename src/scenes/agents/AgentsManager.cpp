/*
 * Starts a team and keeps its members informed of each other. At the start it initialises the
 * agents if asked to, then numbers them, then lets the subclass add its own part. Each agent
 * receives the manager, the shared settings and the transforms of the other members. Adding or
 * removing a member updates the others' lists and renumbers the team, and empty entries in the
 * list are passed over.
 */
#include "scenes/agents/AgentsManager.h"

#include "engine/Stage.h"

namespace Wendrake {

void AgentsManager::Describe(Stage::Type<AgentsManager>& type) {
    type.Field("m_agents", &AgentsManager::m_agents)
        .Field("initAtStart", &AgentsManager::initAtStart)
        .Field("pauseAtStart", &AgentsManager::pauseAtStart)
        .Operation("Launch", Stage::Overload<>(&AgentsManager::Launch))
        .Operation("Launch", Stage::Overload<bool>(&AgentsManager::Launch))
        .Operation("SetAgentsIndexs", &AgentsManager::SetAgentsIndexs)
        .Operation("SetPause", &AgentsManager::SetPause)
        .Operation("AddAgent", &AgentsManager::AddAgent)
        .Operation("RemoveAgent", &AgentsManager::RemoveAgent);
}

void AgentsManager::OnStart() {
    if (initAtStart) Launch(pauseAtStart);
    // Numbering follows the launch and happens even without one, so an agent's first
    // initialisation can't count on its index.
    SetAgentsIndexs();
    SpecificStart();
}

void AgentsManager::Launch(bool pause) {
    for (const Stage::Ref<GenericAgent>& agent : m_agents) {
        if (!agent) continue;
        // Initialised before the pause is set, so a team launched in pause already has its
        // settings and team mates.
        InitAgent(*agent);
        agent->SetPause(pause);
    }
}

void AgentsManager::SetAgentsIndexs() {
    const int count = static_cast<int>(m_agents.size());
    // Empty entries keep their number and count towards maxIndex: with the middle of three entries
    // empty, the last agent gets index 2 and maxIndex 3.
    for (int i = 0; i < count; ++i) {
        if (!m_agents[i]) continue;
        m_agents[i]->index = i;
        m_agents[i]->maxIndex = count;
    }
}

void AgentsManager::SetPause(bool pause) {
    for (const Stage::Ref<GenericAgent>& agent : m_agents) {
        if (agent) agent->SetPause(pause);
    }
}

void AgentsManager::AddAgent(Stage::Ref<GenericAgent> agent) {
    // An agent already in the team is ignored, so its team mates don't list it twice.
    if (Holds(agent)) return;
    Stage::Transform& newcomer = agent->GetTransform();
    for (const Stage::Ref<GenericAgent>& member : m_agents) {
        if (member) member->AddOther(&newcomer);
    }
    m_agents.push_back(agent);
    InitAgent(*agent);
    // The whole team is renumbered, since maxIndex has grown for the members already there.
    SetAgentsIndexs();
}

void AgentsManager::RemoveAgent(Stage::Ref<GenericAgent> agent) {
    if (!agent || !Holds(agent)) return;
    // Erased first, so the loop below reaches only those who remain. Their numbers close up:
    // taking index 1 out of four turns 2 and 3 into 1 and 2, and maxIndex becomes 3.
    std::erase(m_agents, agent);
    for (const Stage::Ref<GenericAgent>& member : m_agents) {
        if (member) member->RemoveOther(&agent->GetTransform());
    }
    SetAgentsIndexs();
}

bool AgentsManager::Holds(const Stage::Ref<GenericAgent>& agent) const {
    return std::ranges::find(m_agents, agent) != m_agents.end();
}

void AgentsManager::InitAgent(GenericAgent& agent) {
    GenericAgent::Others others;
    for (const Stage::Ref<GenericAgent>& member : m_agents) {
        // Leaves out the agent itself, which would otherwise count as its own neighbour.
        if (member && member.Get() != &agent) others.emplace_back(&member->GetTransform());
    }
    agent.Init({*this, GetSettings()}, std::move(others));
}

}  // namespace Wendrake
