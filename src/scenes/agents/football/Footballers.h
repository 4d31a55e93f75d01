#pragma once

#include "scenes/agents/AgentsManager.h"
#include "scenes/agents/football/FootballerAgent.h"

namespace Wendrake {

// Runs a game of football: sends the nearest child after the ball, unless the player has it, and keeps play moving
// along a path.
class Footballers : public AgentsManager {
public:
    static void Describe(Stage::Type<Footballers>& type);

    // Holds until the next pass.
    void SetForcedTarget(Stage::Ref<Stage::Transform> target);
    // Switching off is final: the footballers' components are destroyed.
    void SetActive(bool enabled);

    int nearestNode = 0;    // has no effect
    int targetNodeAdd = 0;  // how many nodes play runs ahead of the one nearest to the ball

private:
    void SpecificStart() override;
    const AgentSettings& GetSettings() const override { return m_settings; }
    void OnFrame() override;

    template <class Action>
    void ForEachFootballer(Action action) const;
    void FollowPath();
    bool PlayerHasBall() const;
    Stage::Ref<FootballerAgent> NearestToBall() const;
    void SetChaser(Stage::Ref<FootballerAgent> chaser);
    void OnShoot();

    FootballerAgentSettings m_settings;
    std::vector<Stage::Ref<Stage::Transform>> m_nodes;
    Stage::Ref<Stage::Transform> m_currentNode;
    std::vector<Stage::Ref<FootballerAgent>> m_lineUp;  // as at the start: only these ever chase
    Stage::Ref<FootballerAgent> m_chasingPlayer;
    Stage::Ref<FootballerAgent> m_nearestExclude;  // passed last
    Stage::Ref<Stage::Object> m_player;
};

}  // namespace Wendrake
