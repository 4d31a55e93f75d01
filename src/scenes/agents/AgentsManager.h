#pragma once

#include "scenes/agents/GenericAgent.h"

namespace Wendrake {

// Runs a team of agents: tells each the shared settings and its team mates, numbers them and pauses them together.
class AgentsManager : public Stage::Component {
public:
    static void Describe(Stage::Type<AgentsManager>& type);

    const std::vector<Stage::Ref<GenericAgent>>& Agents() const { return m_agents; }

    void Launch() { Launch(false); }
    void Launch(bool pause);
    void SetAgentsIndexs();
    void SetPause(bool pause);
    // The newcomer starts at once, even in a paused team.
    void AddAgent(Stage::Ref<GenericAgent> agent);
    // The agent itself is left as it is.
    void RemoveAgent(Stage::Ref<GenericAgent> agent);

    bool initAtStart = true;
    bool pauseAtStart = false;

protected:
    // After the launch and the numbering.
    virtual void SpecificStart() {}
    // A field of the manager.
    virtual const AgentSettings& GetSettings() const = 0;

    std::vector<Stage::Ref<GenericAgent>> m_agents;

private:
    void OnStart() final;
    bool Holds(const Stage::Ref<GenericAgent>& agent) const;
    void InitAgent(GenericAgent& agent);
};

}  // namespace Wendrake
