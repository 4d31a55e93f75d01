/*
 * Plays short football scenes and checks the kicks, the states of the agents and what the ball
 * does to its shadow, its sound and its targets. LoadPitch loads the ground and the ball and runs
 * one frame; LoadTeam builds on it with footballers, a player, a path and the component that lists
 * the team. NextKick then runs the game up to the next shot and returns the ball's velocity, to be
 * compared with a direction and strength worked out by hand.
 */
#include "engine/audio/AudioClip.h"
#include "engine/machines/StateMachine.h"
#include "engine/physics/RigidBody.h"
#include "scenes/agents/football/Ball.h"
#include "scenes/agents/football/FootColliders.h"
#include "scenes/agents/football/Footballers.h"
#include "support/Ear.h"
#include "support/Matchers.h"

namespace Wendrake {
namespace {

using Stage::Vec3;
using Testing::Near;
using State = FootballerAgent::State;

struct FootballTest : testing::Test {
    // The ball lies at the origin and weighs 1, so its speed after a kick is the kick's strength.
    void LoadPitch(std::string_view objects) {
        // The ball's centre lies at its radius, 0.3, so it rests on the ground, whose top is at 0.
        // The shadow hangs 0.29 below the centre, which leaves it 0.01 above the ground.
        game.Load(std::string(R"(
            - name: Ground
              layer: Walkable
              components: [BoxCollider: {center: [0, -0.5, 0], size: [90, 1, 60]}, NavSurface]
            - name: Ball
              tag: Ball
              position: [0, 0.3, 0]
              components:
                - SphereCollider: {radius: 0.3, bounciness: 0.8}
                - RigidBody: {drag: 1, freezeRotation: true}
                - AudioSource
                - Ball
              children:
                - {name: Shadow, position: [0, -0.29, 0], scale: 2, components: [BallShadow: {ground: Walkable}]})") +
                  std::string(objects));
        game.Step();
    }

    // Footballers "0", "1", ... who look along +x.
    void LoadTeam(std::vector<Stage::Vec2> places, std::string_view settings = "") {
        std::string objects, names;
        for (std::size_t i = 0; i < places.size(); ++i) {
            names += fmt::format("/{}, ", i);
            objects += fmt::format(R"(
            - {{name: "{}", template: Figures/Child, position: [{}, 0, {}], rotation: [0, 90, 0],
               components: [NavAgent: {{autoBraking: false}}, FootballerAgent, FootballerAgentAnimatorController]}})",
                                   i, places[i].x, places[i].y);
        }
        LoadPitch(objects + fmt::format(R"(
            - {{name: Player, tag: Player, position: [0, 0, 28]}}
            - name: Path
              children: [{{name: First}}, {{name: Second, position: [8, 0, -8]}}, {{name: Last, position: [30, 0, 0]}}]
            - name: Team
              components: [Footballers: {{m_agents: [{}], m_settings: {{ball: /Ball, {}}}}}])",
                                        names, settings));
    }

    Vec3 NextKick() {
        bool kicked = false;
        Ball& ball = game.Find<Ball>();
        // The handler writes to a local by reference, so it has to leave before this method
        // returns; a later kick would otherwise write to a dead variable.
        ball.onShoot.Join(&ball, [&] { kicked = true; });
        EXPECT_TRUE(game.RunUntil([&] { return kicked; }));
        ball.onShoot.LeaveAll(&ball);
        return ball.Velocity();
    }

    State StateOf(std::string_view name) const { return game.Find<FootballerAgent>(name).GetState(); }
    Stage::Transform& Place(std::string_view name) const { return game.Find(name).GetTransform(); }

    Testing::Game game;
};

TEST_F(FootballTest, TheNearestPassesToAMateInFrontAndLeavesTheBallToOthers) {
    LoadTeam({{-3, 0}, {11, 0}, {-12, 0}});
    EXPECT_EQ(StateOf("0"), State::ChasingBall);
    // The aim rises by 15 * 21.5 / 40 = 8.06 over the 11 to the mate, so the kick is about (17.3,
    // 12.7, 0). Footballer 2 stands behind the kicker and is passed over.
    EXPECT_THAT(NextKick(), Near(Stage::Normalized(Vec3(11, 15 * 21.5f / 40, 0)) * 21.5f, 0.1f));
    EXPECT_EQ(StateOf("2"), State::Waiting);

    game.Step(2);
    EXPECT_EQ(StateOf("0"), State::WaitingForBall);
    EXPECT_EQ(StateOf("1"), State::ChasingBall);
    game.Run(2);
    EXPECT_NE(StateOf("2"), State::Waiting);
}

TEST_F(FootballTest, ALoneFootballerDribblesStraightOnAndHarderEachTime) {
    LoadTeam({{-3, 0}}, "speed: 1.5, controlStrength: 3, lookAtAttenuation: 0");
    // The strengths are multiples of controlStrength, 3, and z stays 0 because there is no mate to
    // aim at.
    for (const float strength : {3, 6, 9}) EXPECT_THAT(NextKick(), Near(Vec3(strength, 0, 0), 0.05f));
}

TEST_F(FootballTest, AForcedTargetHoldsForOnePass) {
    LoadTeam({{-3, 0}, {11, 0}});
    game.Find<Footballers>().SetForcedTarget(&Place("Second"));
    const Vec3 kick = NextKick();
    // Second lies at (8, 0, -8), so a kick towards it has z = -x. A pass to the mate at (11, 0)
    // would have z = 0.
    EXPECT_NEAR(kick.z, -kick.x, 0.01);
    EXPECT_FALSE(game.Find<FootballerAgent>("1").forcedTarget);
}

TEST_F(FootballTest, PlayFollowsThePathToItsLastNode) {
    LoadTeam({{-3, 0}, {11, 0}}, "path: /Path, chanceToShootTowarsNextNode: 1");
    // The ball starts on First, which has no offset, so the next node is Second on the diagonal.
    const Vec3 kick = NextKick();
    EXPECT_NEAR(kick.z, -kick.x, 0.01);
    // One unit short of Last the ball counts as there, and no node is left to aim at.
    Place("Ball").SetPosition({29, 0.3f, 0});
    game.Step();
    EXPECT_FALSE(game.Find<FootballerAgent>("0").target);
}

TEST_F(FootballTest, WhileThePlayerHasTheBallAllKeepTheirDistance) {
    LoadTeam({{-1.5f, 0}, {25, 0}, {0, -12}}, "speed: 2");
    Place("Player").SetPosition({0, 0, 4});
    game.Run(3);
    EXPECT_THAT(Place("Ball").Position(), Near(Vec3(0, 0.3f, 0), 0.05f));
    // Footballer 0, only 1.5 from the ball, backs off to 2.2; 1, at 25, comes 3.2 nearer; 2, at
    // 12, is neither too near nor too far and stays.
    EXPECT_NEAR(Place("0").Position().x, -2.2, 0.3);
    EXPECT_NEAR(Place("1").Position().x, 21.8, 0.3);
    EXPECT_THAT(Place("2").Position(), Near(Vec3(0, 0, -12), 0.05f));
}

TEST_F(FootballTest, AGameThatWasEndedStaysEnded) {
    LoadTeam({{-9, 0}, {11, 0}});
    // The first round ends the game and the agents go. The second turns the team on again, which
    // must not bring them back.
    for (const bool active : {false, true}) {
        game.Find<Footballers>().SetActive(active);
        game.Step(2);
        EXPECT_FALSE(Stage::FindComponent<FootballerAgent>());
    }
}

TEST_F(FootballTest, TheKeeperClearsTheBallAndGoesBack) {
    LoadPitch(R"(
            - {name: Base, position: [6, 0, 0]}
            - {name: Upfield, position: [-30, 0, 0]}
            - name: Keeper
              template: Figures/Child
              position: [6, 0, 0]
              rotation: [0, -90, 0]
              components:
                - NavAgent: {acceleration: 30}
                - Goal: {ball: /Ball, basePosition: /Base, shootAt: /Upfield, speed: 3}
                - GoalAgentAnimatorController)");
    // The rise follows the same rule as for a pass, 15 * strength / 40, which is the full 15 at
    // strength 40. The kick is about (-35.8, 17.9, 0).
    EXPECT_THAT(NextKick(), Near(Stage::Normalized(Vec3(-30, 15, 0)) * 40.f, 0.1f));
    game.Run(4);
    EXPECT_NEAR(Place("Keeper").Position().x, 4, 0.3);
}

TEST_F(FootballTest, TheShadowStaysOnTheGroundAndShrinks) {
    LoadPitch("");
    // A kinematic ball stays at the height it is given instead of falling during the step.
    game.Find<Stage::RigidBody>().SetKinematic(true);
    // The shadow is authored at scale 2, so the factors are 0.6, 0.2 and 1. Ending at the rest
    // height shows that the shrinking does not add up from case to case.
    for (const auto& [height, scale] : {std::pair{7.5f, 1.2f}, {20.f, 0.4f}, {0.3f, 2.f}}) {
        Place("Ball").SetPosition({3, height, 0});
        // The shadow is a child and would swing round with the ball, by 200 degrees at height 20;
        // it has to stay flat below it.
        Place("Ball").SetEulerAngles({0, 0, height * 10});
        game.Step();
        EXPECT_THAT(Place("Shadow").Position(), Near(Vec3(3, 0, 0), 0.02f));
        EXPECT_THAT(Place("Shadow").Up(), Near(Stage::Axis::up));
        EXPECT_NEAR(Place("Shadow").LocalScale().x, scale, 0.01);
    }
}

TEST_F(FootballTest, ABounceIsAsLoudAsItIsFast) {
    Testing::Ear ear(game);
    ear.WriteTone("Thud", 0.5f);
    LoadPitch("");
    game.Run(0.5f);
    Place("Ball").SetPosition({0, 0.5f, 0});
    game.Step(3);
    // The sound is assigned only now, so that contacts made while the ball settled cannot play it.
    game.Find<Ball>().onHitSound = Stage::Resources::Load<Stage::AudioClip>("Thud");
    game.Find<Stage::RigidBody>().SetVelocity({0, -5, 0});
    EXPECT_NEAR(ear.Sample().Level(), 0.5, 0.06);
}

TEST_F(FootballTest, OnlyAFastBallPopsATargetAndThreePopsAreReported) {
    // Entering Counting adds to pops, so that variable counts the Activate events received. The
    // talk machine reacts to two events only and therefore stays in Two after the second.
    std::string objects = R"(
            - name: Logic
              components:
                - StateMachine:
                    as: win
                    variables: {pops: 0}
                    on: {Activate: Counting}
                    states: {Idle: {}, Counting: {actions: [AddToVariable: !var pops]}}
                - StateMachine:
                    as: talk
                    on: {Enfant_01: One, Enfant_02: Two}
                    states: {Silent: {}, One: {}, Two: {}})";
    for (int i = 0; i < 4; ++i) {
        // The z is the index followed by a 0, which gives 0, 10, 20 and 30, so each shot faces a
        // target of its own.
        objects += fmt::format(R"(
            - name: Target {0}
              position: [1, 0, {0}0]
              components:
                - BoxCollider: {{size: [0.4, 4, 2]}}
                - FootColliders: {{vitesseMinimum: 4, particules: Burst {0}, winLogic: "/Logic:win",
                                  logicTalk: "/Logic:talk", onPop: {{call: FootColliders.DesableParticules}}}}
              children: [{{name: Burst {0}, active: false}}])",
                               i);
    }
    LoadPitch(objects);
    const auto machines = game.Find("Logic").GetComponents<Stage::StateMachine>();
    const auto shootAt = [&](int target, float strength) {
        Place("Ball").SetPosition({0, 0.4f, target * 10});
        game.Find<Ball>().ResetSpeed();
        game.Find<Ball>().Shoot(Stage::Axis::right, strength);
        game.Run(0.5f);
        return fmt::format("{} {}", machines[0]->variables.at("pops").As<int>().value(),
                           machines[1]->ActiveStateName());
    };
    // Shot at 4, the ball has 0.5 to go before it touches the target's face at 0.8, and drag
    // brings it below vitesseMinimum on the way. At 12 it arrives far above that.
    EXPECT_EQ(shootAt(0, 4), "0 Silent");
    EXPECT_EQ(shootAt(0, 12), "1 One");
    EXPECT_FALSE(game.Find("Target 0").IsActive());
    EXPECT_TRUE(game.Find("Burst 0").IsActive());
    EXPECT_EQ(shootAt(1, 12), "2 Two");
    EXPECT_EQ(shootAt(2, 12), "3 Two");
    // Three pops complete the count, so a hit on the fourth target leaves it at 3.
    EXPECT_EQ(shootAt(3, 12), "3 Two");
    EXPECT_FALSE(game.Find("Burst 0").IsActive());
}

}  // namespace
}  // namespace Wendrake
