/*
 * Loads small navigation scenes and checks where crowd members and a guide end up. LoadCrowd
 * builds a row of onlookers, whose destinations, speeds and places are compared with values worked
 * out for a focus at the origin. The guide scene moves a player about and watches an agent that
 * leads the way, stops when the player lags and walks back. The longer tests run in stages, so
 * each stage starts from where the one before left the agents.
 */
#include "engine/navigation/NavAgent.h"
#include "scenes/agents/Crowd.h"
#include "scenes/agents/CrowdWaitPlayer.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace {

using namespace Stage;
using namespace Wendrake;
using Testing::Near;

// The box is 1 high and centred at -0.5, so the agents walk at height 0. It reaches 40 each way
// along x, beyond the end point at 30.
constexpr std::string_view ground =
    "- {name: Ground, components: [{BoxCollider: {center: [0, -0.5, 0], size: [80, 1, 30]}}, NavSurface]}\n";

// Onlookers "0", "1"... stand on the x axis, round a focus at the origin.
void LoadCrowd(Testing::Game& game, std::string_view settings, const std::vector<float>& places) {
    std::string scene(ground);
    std::string members;
    for (std::size_t i = 0; i < places.size(); ++i) {
        scene +=
            fmt::format("- {{name: '{}', position: [{}, 0, 0], components: [NavAgent, CrowdAgent]}}\n", i, places[i]);
        members += fmt::format("/{}, ", i);
    }
    game.Load(scene + fmt::format("- {{name: Focus, components: [{{Crowd: {{m_agents: [{}], m_settings: "
                                  "{{focusPoint: ., {}}}}}}}]}}",
                                  members, settings));
}

Vec3 PlaceOf(Testing::Game& game, std::string_view name) {
    return game.Find(name).GetTransform().Position();
}

TEST(Crowd, EachBehaviourChoosesItsWayAndSpeed) {
    struct Case {
        const char* behaviour;
        float from, headsFor, speed;
    };
    // At 5 the speed is 9.375 and at 7 it is 7.125, a fall of 1.125 per unit that arrives at 6 at
    // a distance of 8; the cases at 11 expect that same 6.
    const Case cases[] = {{"Both", 7, 7, 7.125f},    {"Both", 5, 6, 9.375f},     {"Both", 11, 0, 6},
                          {"Chasing", 5, 5, 9.375f}, {"Chasing", 11, 0, 6},      {"Fleeing", 11, 11, 6},
                          {"Fleeing", 5, 6, 9.375f}, {"Immobile", 5, 5, 9.375f}, {"Immobile", 11, 11, 6}};
    for (const auto& [behaviour, from, headsFor, speed] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", behaviour, from));
        Testing::Game game;
        LoadCrowd(game, fmt::format("behaviour: {}", behaviour), {from});
        game.Step();
        const NavAgent& agent = game.Find<NavAgent>();
        EXPECT_THAT(agent.Destination(), Near(Vec3(headsFor, 0, 0), 0.05f));
        EXPECT_NEAR(agent.speed, speed, 0.05f);
    }
}

TEST(Crowd, ImmobileOnesStepApartAndThenTakeTheirPlacesOnACircle) {
    Testing::Game game;
    LoadCrowd(game,
              "behaviour: Immobile, minDistanceFromFocus: 5, distanceFromFocusRange: 0.5, baseSpeed: 3, fleeSpeed: 3",
              {10, 11, -8, -12});
    game.Run(2);
    EXPECT_GE(Distance(PlaceOf(game, "0"), PlaceOf(game, "1")), 1.5f);
    EXPECT_THAT(PlaceOf(game, "2"), Near(Vec3(-8, 0, 0), 0.05f));

    game.Find<Crowd>().SetState(CrowdAgentSettings::Behaviour::Circle);
    game.Run(12);
    // Quarter turns at radius 5, the minDistanceFromFocus, in the order of m_agents. The margin of
    // 0.51 just covers distanceFromFocusRange.
    const Vec3 places[] = {{0, 0, 5}, {5, 0, 0}, {0, 0, -5}, {-5, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        const Transform& onlooker = game.Find(std::to_string(i)).GetTransform();
        EXPECT_THAT(onlooker.Position(), Near(places[i], 0.51f));
        EXPECT_LT(Angle(onlooker.Forward(), -onlooker.Position()), 5);
    }
}

TEST(CrowdWaitPlayer, LeadsWaitsAndComesBack) {
    Testing::Game game;
    game.Load(std::string(ground) + R"(
- {name: Player}
- {name: End, position: [30, 0, 0]}
- name: Guide
  position: [1, 0, 0]
  components:
    - NavAgent
    - CrowdWaitPlayer: {player: /Player, agents: [.], endDestination: /End, maxDistFromPlayer: 6}
)");
    Transform& player = game.Find("Player").GetTransform();
    const Transform& guide = game.Find("Guide").GetTransform();
    game.Run(5);
    // The guide stops just within maxDistFromPlayer, 6 from the player at 0, and looks back along
    // -x.
    EXPECT_NEAR(guide.Position().x, 5.5f, 0.6f);
    EXPECT_LT(guide.Forward().x, -0.9f);

    // The guide is now about 15 away, so it walks back until 6 remain: -10 + 6 = -4.
    player.SetPosition({-10, 0, 0});
    game.Run(6);
    EXPECT_NEAR(guide.Position().x, -4, 1);

    // With goNearPlayer off the guide stays, although the player is 32 away.
    game.Find<CrowdWaitPlayer>().goNearPlayer = false;
    player.SetPosition({28, 0, 0});
    game.Run(2);
    EXPECT_NEAR(guide.Position().x, -4, 1);

    game.Find<CrowdWaitPlayer>().goNearPlayer = true;
    game.Run(15);
    EXPECT_NEAR(guide.Position().x, 30, 1);
}

}  // namespace
