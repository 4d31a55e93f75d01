/*
 * Checks ground sampling, path finding and walking agents on a mesh that is built from the
 * colliders of loaded scenes. Most tests put a flat ground down, add obstacles or agents, give a
 * destination and run frames until the agent has no path left. The expected numbers share one
 * margin: the walkable area ends about 0.4 before an edge or a wall, so ground reaching to 40 can
 * be walked to 39.6 and a rock reaching to 3 is passed at 3.4. Changes to the world are often
 * checked without a step in between, since queries have to see them at once.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace Stage {
namespace {

using Navigation::FindPath;
using Navigation::SamplePosition;
using testing::ElementsAre;
using Testing::Near;

// The top lies at height 0 and spans 40 to each side in x and 15 in z. Texts that are joined to
// this one must start on a new line and keep the same indent, or the list breaks apart.
constexpr std::string_view ground = R"(
    - name: Ground
      components: [BoxCollider: {center: [0, -0.5, 0], size: [80, 1, 30]}, NavSurface: {}]
)";
constexpr std::string_view rock = R"(
    - {name: Rock, position: [0, 2, 0], components: [BoxCollider: {size: [6, 4, 6]}]}
)";

class EagerGuide : public Component {
    // Asks for ground while the scene is still being created; value() throws if none is found by
    // then.
    void OnCreate() override { GetComponent<NavAgent>()->SetDestination(SamplePosition({5, 1, 0}, 4).value()); }
};

// Being the test and the game in one lets tests call Load, Step and Find directly. Both bases have
// a Run, so the using-declaration is needed to choose the game's.
class NavigationTest : public testing::Test, public Testing::Game {
protected:
    using Game::Run;

    void LoadOnGround(std::string_view more = {}) { Load(std::string(ground) + std::string(more)); }

    NavAgent& AddAgent(Vec3 position) {
        const Ref<Object> object = Object::Create("Agent");
        // The place is set first, so the agent is created where it is meant to stand.
        object->GetTransform().SetPosition(position);
        return *object->AddComponent<NavAgent>();
    }
    static Vec3 PlaceOf(const NavAgent& agent) { return agent.GetTransform().Position(); }
    bool Arrives(const NavAgent& agent, float seconds = 10) {
        // Having no path counts as arrival, so a destination must have been set before, or this is
        // true from the start.
        return RunUntil([&] { return !agent.HasPath(); }, seconds);
    }
};

TEST_F(NavigationTest, SamplingFindsTheNearestGroundWithinReach) {
    // Nothing is loaded yet, so there is no ground at any distance.
    EXPECT_FALSE(SamplePosition({}, 100));
    LoadOnGround(rock);
    EXPECT_THAT(SamplePosition({10, 3, 5}, 4).value(), Near(Vec3(10, 0, 5)));
    EXPECT_THAT(SamplePosition({1e4f, 0, 0}, infinity).value(), Near(Vec3(39.6f, 0, 0), 0.25f));
    EXPECT_THAT(SamplePosition({2, 0, 0}, 4).value(), Near(Vec3(3.4f, 0, 0), 0.25f))
        << "there is no floor inside the rock";
    // The nearest corner is near (39.6, 0, 14.6): 3.4 away along each axis, but about 4.8 in a
    // straight line, which is beyond 4.
    EXPECT_FALSE(SamplePosition({43, 0, 18}, 4));
    EXPECT_FALSE(SamplePosition({10, 0.5f, 5}, 0));
    EXPECT_FALSE(SamplePosition(Vec3(std::nanf("")), 4));
}

TEST_F(NavigationTest, PathsAreCompletePartialOrInvalid) {
    LoadOnGround(std::string(rock) + R"(
    - {name: Island, position: [50, 0, 0], components: [MeshCollider: {outline: [[-3, -3], [3, -3], [3, 3], [-3, 3]]}]}
    )");
    // The straight line passes the rock at a z of about 9, so no corner may come between the two
    // ends.
    EXPECT_THAT(FindPath({-38, 0, 14}, {37, 0, 4}).corners, ElementsAre(Near(Vec3(-38, 0, 14)), Near(Vec3(37, 0, 4))));

    const NavPath round = FindPath({-30, 0, 1}, {30, 0, 1});
    EXPECT_EQ(round.status, NavPathStatus::Complete);
    // Round the rock's corner at (-3.4, 3.4) it is 26.7 to either side and 6.8 along the rock,
    // about 60.2 in all.
    EXPECT_NEAR(round.Length(), 60.25f, 0.15f);

    // The island has ground, but a gap from 40 to 47 cuts it off, so the path ends at the near
    // edge. The goal in the next check has no ground close to it at all, which makes the path
    // invalid instead.
    const NavPath partial = FindPath({30, 0, 0}, {50, 0, 0});
    EXPECT_EQ(partial.status, NavPathStatus::Partial);
    EXPECT_THAT(partial.corners.back(), Near(Vec3(39.6f, 0, 0), 0.25f));
    EXPECT_EQ(FindPath({30, 0, 0}, {30, 0, 40}).status, NavPathStatus::Invalid);
}

TEST_F(NavigationTest, PathsTurnOnlyAtWalls) {
    LoadOnGround(rock);
    for (int i = 0; i < 200; ++i) {
        const float angle = static_cast<float>(i);
        // The ends are spread over both sides of the rock by formula, so a failing i can be run
        // again with the same path.
        const Vec3 from(-6 - i % 31, 0, 13 * std::sin(angle)), to(6 + i % 29, 0, -12 * std::sin(angle + 0.2f));
        const NavPath path = FindPath(from, to);
        ASSERT_EQ(path.status, NavPathStatus::Complete);
        for (std::size_t corner = 1; corner + 1 < path.corners.size(); ++corner) {
            const Vec3 before = path.corners[corner - 1], here = path.corners[corner], after = path.corners[corner + 1];
            // The rock's walkable corners lie about 4.8 from the origin. A corner farther out than
            // 5.2 has no wall beside it and may not bend the path by a degree or more.
            EXPECT_TRUE(Length(here) < 5.2f || Angle(here - before, after - here) < 1) << i;
        }
    }
}

TEST_F(NavigationTest, RampsJoinStoreysAndScenesJoinTheirGround) {
    LoadOnGround();
    // The ramp starts at 39, inside the ground, and meets the upper floor at 49 and height 3, so
    // the two scenes form one mesh.
    const auto hill = Load(R"(
        - {name: Ramp, components: [MeshCollider: {outline: [[39, 0, -3], [49, 3, -3], [49, 3, 3], [39, 0, 3]]}]}
        - {name: Top, position: [54, 2.5, 0], components: [BoxCollider: {size: [10, 1, 6]}, NavSurface: {}]}
    )",
                           "Hill");
    NavAgent& agent = AddAgent({35, 0, 0});
    agent.SetDestination({55, 3, 0});
    ASSERT_TRUE(Arrives(agent));
    EXPECT_THAT(PlaceOf(agent), Near(Vec3(55, 3, 0), 0.2f));

    // The agent stands at 55, where nothing is left to stand on once the hill is gone.
    Scenes::Unload(hill);
    Step();
    EXPECT_FALSE(agent.IsOnMesh());
}

TEST_F(NavigationTest, GroundTooWideForItsCellsIsAnError) {
    Load("[{name: Plain, components: [BoxCollider: {size: [90000, 1, 90000]}, NavSurface: {}]}]");
    // Two frames but one error: the failed build is not reported again each frame.
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("too wide")));
    EXPECT_FALSE(SamplePosition({}, 4));
}

TEST_F(NavigationTest, AnAgentKeepsToItsAreasAndReplansWhenTheyChange) {
    LoadOnGround(R"(
    - {name: Ford, components: [NavArea: {size: [4, 2, 40], area: 3}]}
    - {name: Pond, position: [-20, 0, 0], components: [NavArea: {size: [4, 2, 4], walkable: false}]}
    )");
    EXPECT_FALSE(SamplePosition({-20, 0, 0}, 2));
    NavAgent& agent = AddAgent({-5, 0, 0});
    agent.SetDestination({5, 0, 0});
    // Bit 0 allows area 0 alone and shuts out the ford, which is area 3. The path was planned
    // before the change, so reading it has to plan anew; it now ends at the ford's edge, x = -2.
    agent.areaMask = 1;
    EXPECT_EQ(agent.Path().status, NavPathStatus::Partial);
    ASSERT_TRUE(Arrives(agent));
    EXPECT_NEAR(PlaceOf(agent).x, -2, 0.25f);

    // Bits 0 and 3 together, 9, open the ford again: from -2 to 5 it is 7.
    agent.areaMask = 1 | 1 << 3;
    agent.SetDestination({5, 0, 0});
    EXPECT_NEAR(agent.RemainingDistance(), 7, 0.25f);
}

TEST_F(NavigationTest, ObstaclesCarveWhileEnabledAndFollowTheirTransform) {
    LoadOnGround(R"(
    - {name: Gate, active: false, rotation: [0, 20, 0], components: [NavObstacle: {size: [1, 2, 50]}]}
    - {name: Barrel, position: [20, 0, 0], components: [NavObstacle: {shape: Cylinder, size: [2, 2, 2]}]}
    )");
    // The barrel's radius of 1 and the margin of 0.4 make 1.4.
    EXPECT_NEAR(Distance(SamplePosition({20, 0, 0}, 4).value(), Vec3(20, 0, 0)), 1.4f, 0.25f);
    NavAgent& agent = AddAgent({-10, 0, 0});
    agent.SetDestination({10, 0, 0});
    Find("Gate").SetActive(true);
    EXPECT_EQ(agent.Path().status, NavPathStatus::Partial);
    // A point along the turned gate: it is carved where its rotation puts it, not along the z
    // axis.
    EXPECT_FALSE(SamplePosition(Euler(0, 20, 0) * Vec3(0, 0, 12), 0.5f));

    // The gate still crosses the straight way, but its near end now lies at about z = -3.5, which
    // leaves an opening to walk round it.
    Find("Gate").GetTransform().SetPosition({7, 0, 20});
    ASSERT_TRUE(Arrives(agent));
    EXPECT_THAT(PlaceOf(agent), Near(Vec3(10, 0, 0)));
    Find("Barrel").SetActive(false);
    EXPECT_TRUE(SamplePosition({20, 0, 0}, 0.01f));
}

TEST_F(NavigationTest, ComponentsCreatedBeforeTheSurfaceFindItsGround) {
    Register<EagerGuide>();
    // Both orders are against the guide: it comes before the agent it asks for, and the goose
    // comes before the ground.
    Load("\n    - {name: Goose, position: [0, 1, 0], components: [EagerGuide: {}, NavAgent: {}]}" +
         std::string(ground));
    NavAgent& goose = Find<NavAgent>();
    // Checked before any step, so the destination set during creation has already taken hold.
    EXPECT_NEAR(goose.RemainingDistance(), 5, 1e-3f);
    EXPECT_THAT(goose.DesiredVelocity(), Near(Vec3(goose.speed, 0, 0)));
    ASSERT_TRUE(Arrives(goose));
    EXPECT_THAT(PlaceOf(goose), Near(Vec3(5, 0, 0)));
    EXPECT_THAT(goose.GetTransform().Forward(), Near(Axis::right, 0.01f));
}

TEST_F(NavigationTest, AnAgentWalksRoundARockPausesAndStopsShort) {
    LoadOnGround(rock);
    NavAgent& agent = AddAgent({-8, 0, 1});
    agent.stoppingDistance = 1;
    agent.updateRotation = false;
    agent.SetDestination({8, 0, 1});
    // At z = 1 the way round the +z side is the shorter one, so that corner of the rock is steered
    // for first.
    EXPECT_THAT(agent.SteeringTarget(), Near(Vec3(-3.4f, 0, 3.4f), 0.6f));

    Run(1);
    agent.SetStopped(true);
    Run(1);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
    agent.SetStopped(false);
    ASSERT_TRUE(Arrives(agent, 6));
    EXPECT_NEAR(Distance(PlaceOf(agent), {8, 0, 1}), 1, 0.05f);
    EXPECT_EQ(agent.GetTransform().Rotation(), Quat());
}

TEST_F(NavigationTest, ASetVelocityMovesItOverTheMeshAndLandsItOnItsGoal) {
    LoadOnGround(rock);
    NavAgent& agent = AddAgent({-6, 0, 0});
    const auto drive = [&](Vec3 velocity, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The velocity is given again before each frame, as a caller that drives the agent
            // would do.
            agent.SetVelocity(velocity);
            Step();
        }
    };
    agent.SetStopped(true);
    // One second at speed 1: a stopped agent does not walk by itself but still follows a velocity
    // set from outside.
    drive({1, 0, 0}, 60);
    EXPECT_THAT(PlaceOf(agent), Near(Vec3(-5, 0, 0)));
    // Five units would end inside the rock at x = 0; the mesh holds the agent back at the rock's
    // edge.
    drive({5, 0, 0}, 60);
    EXPECT_NEAR(PlaceOf(agent).x, -3.4f, 0.25f);

    agent.SetStopped(false);
    agent.SetDestination({-9, 0, 2});
    for (int frame = 0; frame < 100 && agent.RemainingDistance() > 0; ++frame)
        drive(Normalized(agent.DesiredVelocity()) * 7.f, 1);
    EXPECT_THAT(PlaceOf(agent), Near(Vec3(-9, 0, 2)));
    EXPECT_FALSE(agent.HasPath());
}

// Half of the trips are driven as root motion does it: straight ahead, while turning towards the desired velocity.
TEST_F(NavigationTest, AnAgentNeverSticksAmongClutter) {
    std::string clutter;
    for (int i = 0; i < 60; ++i) {
        clutter += fmt::format(
            "    - {{name: Log, position: [{}, 0, {}], rotation: [0, {}, 0], components: [{}: {{size: [4, 6, 1]}}]}}\n",
            i * 23 % 73 - 36, i * 7 % 25 - 12, i * 37, i % 2 ? "BoxCollider" : "NavObstacle");
    }
    LoadOnGround(clutter);
    NavAgent& agent = AddAgent({-39, 0, -14});
    agent.speed = 6;
    agent.updateRotation = false;
    Quat heading;
    for (int trip = 0; trip < 200; ++trip) {
        ASSERT_TRUE(agent.SetDestination(Vec3(trip * 37 % 79 - 39, 0, trip * 11 % 29 - 14)));
        // A goal may lie inside a log or be cut off, so the trip is measured by where the path
        // ends.
        const Vec3 end = agent.Path().corners.back();
        // Reckons with half the agent's speed of 6, plus 3 seconds for turning and detours.
        const float time = 3 + agent.RemainingDistance() / 3;
        const auto stride = [&] {
            // On even trips the agent walks by itself; on the others it is driven below until its
            // path is gone.
            if (trip % 2 == 0 || !agent.HasPath()) return !agent.HasPath();
            heading = Lerp(heading, LookRotation(agent.DesiredVelocity()), 15 * Testing::frameTime);
            // Slows down over the last 5 units: with 2.5 left the speed is 3.25. At full speed a
            // wide turn could circle the goal.
            agent.SetVelocity(heading * Axis::forward * Lerp(0.5f, agent.speed, agent.RemainingDistance() / 5));
            return false;
        };
        ASSERT_TRUE(RunUntil(stride, time))
            << "trip " << trip << " stuck at " << testing::PrintToString(PlaceOf(agent));
        EXPECT_THAT(PlaceOf(agent), Near(end, 0.01f));
    }
}

TEST_F(NavigationTest, AnAgentFollowsATeleportAndLetsGoWhenDisabled) {
    LoadOnGround(rock);
    NavAgent& agent = AddAgent({-8, 0, 0});
    agent.SetDestination({10, 0, 0});
    agent.GetTransform().SetPosition({6, 0, 0});
    // From 6 to 10 there is no rock in the way any more, so the path must have been planned anew
    // from the new place.
    EXPECT_NEAR(agent.RemainingDistance(), 4, 1e-3f);

    Step(5);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({20, 0, 0}));
    agent.GetTransform().SetPosition({20, 2, 5});
    Step(5);
    // A disabled agent leaves its object in the air; enabling it puts the object back on the
    // ground below.
    EXPECT_THAT(PlaceOf(agent), Near(Vec3(20, 2, 5)));
    agent.SetEnabled(true);
    Step(5);
    EXPECT_THAT(PlaceOf(agent), Near(Vec3(20, 0, 5)));
}

TEST_F(NavigationTest, AgentsPassEachOtherWithoutTouchingOrWavering) {
    LoadOnGround();
    NavAgent &east = AddAgent({-6, 0, 0}), &west = AddAgent({6, 0, 0}), &bystander = AddAgent({9, 0, 0});
    east.SetDestination({13, 0, 0});
    west.SetDestination({-6, 0, 0});
    float closest = infinity, turning = 0;
    for (int frame = 0; frame < 480 && east.HasPath(); ++frame) {
        const Vec3 heading = east.DesiredVelocity();
        Step();
        // Adds up each change of direction, so swinging from side to side shows even if the agent
        // arrives in the end.
        turning += Angle(heading, east.DesiredVelocity());
        closest = std::min(closest, Distance(PlaceOf(east), PlaceOf(west)));
    }
    EXPECT_GT(closest, 0.75f);
    EXPECT_LT(turning, 150);
    EXPECT_THAT(PlaceOf(east), Near(Vec3(13, 0, 0)));
    EXPECT_THAT(PlaceOf(west), Near(Vec3(-6, 0, 0)));
    // The bystander stood right in east's way and has to be walked round, not pushed.
    EXPECT_THAT(PlaceOf(bystander), Near(Vec3(9, 0, 0)));
}

TEST_F(NavigationTest, ACrowdSentToOneSpotComesToRestApart) {
    LoadOnGround();
    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 12; ++i) {
        // The division is between integers, so agents come in pairs that start on the very same
        // spot, six spots 60 degrees apart.
        crowd.push_back(&AddAgent(Euler(0, i / 2 * 60.f, 0) * Vec3(0, 0, 8)));
        crowd.back()->SetDestination({});
    }
    Run(10);
    std::vector<Vec3> places;
    for (const NavAgent* agent : crowd) places.push_back(PlaceOf(*agent));
    Run(1);
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        // Compared exactly: an agent still jostling for the centre would have moved in this
        // second.
        EXPECT_EQ(PlaceOf(*crowd[i]), places[i]);
        EXPECT_FALSE(crowd[i]->HasPath());
        EXPECT_LT(Length(places[i]), 3);
        for (std::size_t other = 0; other < i; ++other) EXPECT_GT(Distance(places[i], places[other]), 0.75f);
    }
}

}  // namespace
}  // namespace Stage
