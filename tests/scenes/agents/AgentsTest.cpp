#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "scenes/agents/AgentAnimatorController.h"
#include "scenes/agents/AgentsManager.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace Wendrake {
namespace {

using Stage::Vec3;
using Testing::Near;

struct GaggleSettings : AgentSettings {
    int honks = 0;
};

struct Gaggle : AgentsManager {
    // Hands out its own member and not a copy, so a change to settings is seen by the agents at
    // once.
    const AgentSettings& GetSettings() const override { return settings; }
    GaggleSettings settings;
};

struct Goose : ExtendedGenericAgent {
    int Honks() const { return SettingsAs<GaggleSettings>().honks; }
};

struct GooseFigure : MultipleAgentAnimatorController {
    Vec3 GetDesiredLookAtDirection() const override { return {}; }
};

struct AgentsTest : testing::Test, Testing::Game {
    void LoadGaggle(std::string_view fields = "") {
        // Must come before Load, because the scene text names these types.
        Register<Gaggle, Goose, GooseFigure>();
        // Doubled braces come out of the formatting as single ones; fields lands beside m_agents
        // in the Gaggle's own settings.
        Load(fmt::format(R"(
            - name: Ground
              components: [BoxCollider: {{center: [0, -0.5, 0], size: [30, 1, 10]}}, NavSurface]
            - name: Gaggle
              components: [Gaggle: {{m_agents: [/A, /B, /C], {}}}]
            - name: A
              template: Figures/Child
              components: &goose
                - NavAgent: {{updateRotation: false, speed: 2}}
                - Goose
                - GooseFigure
            - {{name: B, template: Figures/Child, position: [2, 0, 0], components: *goose}}
            - {{name: C, template: Figures/Child, position: [6, 0, 0], components: *goose}}
            - {{name: D, template: Figures/Child, position: [9, 0, 0], components: *goose}})",
                         fields));
        Step();
    }

    // "index/count:team mates"
    std::string Standing(std::string_view name) const {
        const Goose& goose = Find<Goose>(name);
        std::string text = fmt::format("{}/{}:", goose.index, goose.maxIndex);
        for (const auto& other : goose.GetOthers()) text += other->Name();
        return text;
    }
};

TEST_F(AgentsTest, AgentsJoinAndLeaveATeam) {
    LoadGaggle();
    Gaggle& gaggle = Find<Gaggle>();
    EXPECT_EQ(Standing("B"), "1/3:AC");
    EXPECT_FALSE(Find<Goose>("D").IsEnabled());

    // Adding twice must still count D once, at index 3 of 4.
    for (int time = 0; time < 2; ++time) gaggle.AddAgent(&Find<Goose>("D"));
    EXPECT_EQ(Standing("B"), "1/4:ACD");
    EXPECT_EQ(Standing("D"), "3/4:ABC");
    EXPECT_TRUE(Find<Goose>("D").IsEnabled());

    for (int time = 0; time < 2; ++time) gaggle.RemoveAgent(&Find<Goose>("B"));
    EXPECT_EQ(Standing("C"), "1/3:AD");
    // The one who left is not updated: B keeps the index, count and team mates it had before.
    EXPECT_EQ(Standing("B"), "1/4:ACD");
}

TEST_F(AgentsTest, SettingsAreSharedForAsLongAsTheManagerLives) {
    LoadGaggle();
    Find<Gaggle>().settings.honks = 3;
    EXPECT_EQ(Find<Goose>("C").Honks(), 3);
    Stage::DestroyNow(&Find("Gaggle"));
    EXPECT_THROW(Find<Goose>("C").Honks(), Stage::MissingReference);
}

TEST_F(AgentsTest, APauseReachesAgentsAndFigures) {
    LoadGaggle("pauseAtStart: true");
    for (const bool paused : {true, false}) {
        EXPECT_EQ(Find<Goose>("A").IsEnabled(), !paused);
        EXPECT_EQ(Find<GooseFigure>("A").IsEnabled(), !paused);
        EXPECT_EQ(Find<Stage::Animator>("A").Bool("Pause"), paused);
        // Prepares the second pass, which expects everything to run again.
        Find<Gaggle>().SetPause(false);
    }
}

TEST_F(AgentsTest, OnlyCloseNeighboursAreAvoided) {
    LoadGaggle();
    // The nearest neighbour, A, is 2 away, just outside 1.9.
    EXPECT_THAT(Find<Goose>("B").GetAgentsAvoidanceDirection(1.9f), Near(Vec3(0)));
    // A at distance 2 counts and C at 4 does not, so B is sent straight away from A.
    EXPECT_THAT(Find<Goose>("B").GetAgentsAvoidanceDirection(3), Near(Vec3(1, 0, 0)));
    // B and C both lie towards positive x, and the answer still has length 1.
    EXPECT_THAT(Find<Goose>("A").GetAgentsAvoidanceDirection(7), Near(Vec3(-1, 0, 0)));
}

TEST_F(AgentsTest, WalkingSidewaysShowsInTheAnimator) {
    LoadGaggle();
    // The agent does not turn as it walks, so this is a sidestep: its speed of 2 shows up in
    // XDirection and ZDirection stays near 0.
    Find<Stage::NavAgent>("A").SetDestination({-12, 0, 0});
    Game::Run(1);
    const auto& animator = Find<Stage::Animator>("A");
    EXPECT_NEAR(animator.Float("Speed"), 2, 0.1);
    EXPECT_NEAR(animator.Float("XDirection"), 2, 0.1);
    EXPECT_NEAR(animator.Float("ZDirection"), 0, 0.2);
}

}  // namespace
}  // namespace Wendrake
