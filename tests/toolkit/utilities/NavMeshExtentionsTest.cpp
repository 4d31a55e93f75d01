/*
 * Checks walking distances measured over a navigation surface, both to a point given by the caller
 * and along the agent's own path.
 */
#include <gmock/gmock.h>

#include "engine/navigation/NavAgent.h"
#include "support/Game.h"
#include "toolkit/utilities/NavMeshExtentions.h"

namespace Wendrake {
namespace {

using NavMeshExtentions::ExactRemainingDistance;

TEST(NavMeshExtentions, MeasuresRoundObstaclesAndLeavesTheAgentOnItsWay) {
    Testing::Game game;
    game.Load(R"(
        - {name: Ground, components: [BoxCollider: {center: [0, -0.5, 0], size: [30, 1, 30]}, NavSurface: {}]}
        - {name: Wall, position: [0, 2, 0], components: [BoxCollider: {size: [1, 4, 12]}]}
        - {name: Walker, position: [-4, 0, 0], components: [NavAgent]}
    )");
    Stage::NavAgent& agent = game.Find<Stage::NavAgent>();
    EXPECT_EQ(ExactRemainingDistance(agent), 0);

    agent.SetDestination({-9, 0, 0});
    // Straight through is 8, but the wall reaches z = 6, so the way round is at least about 6.9 +
    // 1 + 6.9 = 14.8.
    EXPECT_GT(ExactRemainingDistance(agent, {4, 0, 0}), 14);
    // The ground ends at x = 15, so there is no path and -1 says so.
    EXPECT_EQ(ExactRemainingDistance(agent, {500, 0, 0}), -1);
    // From -4 to -9 is 5: the two queries before this have not replaced the agent's destination.
    EXPECT_NEAR(ExactRemainingDistance(agent), 5, 0.1f);
}

}  // namespace
}  // namespace Wendrake
