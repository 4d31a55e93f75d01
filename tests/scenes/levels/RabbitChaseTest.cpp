/*
 * Checks how a rabbit picks a burrow, hides in it and gets caught. Load writes a scene as text in
 * which the burrows and the rabbit refer to each other by path, then steps the game once, so that
 * the rabbit has already chosen when a test reads its destination. The choices are a table run
 * through one parameterised test, while the other tests move the clock or the player by hand.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/render/Renderer.h"
#include "scenes/levels/RabbitChase.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace {

using namespace Stage;
using namespace Wendrake;
using Testing::Near;

// The rabbit sits at the origin, and the burrows and the player on the x axis.
class RabbitChase : public testing::Test {
protected:
    void Load(float player, const std::vector<float>& burrows) {
        // fmt takes a single brace for a placeholder, so braces meant for the scene text are
        // doubled.
        std::string scene = fmt::format(
            "- {{template: Story/Player, with: {{lantern: false}}, position: [{}, 0, 0]}}\n"
            "- {{template: Story/Ground}}\n",
            player);
        std::string names;
        for (std::size_t i = 0; i < burrows.size(); ++i) {
            scene += fmt::format(
                "- {{name: '{}', position: [{}, 0, 0], components: [RabbitTerrier: "
                "{{Player: /Player, rabbit: /Rabbit, playerDetectionRange: 2}}]}}\n",
                i, burrows[i]);
            // Burrows are named by index: two of them give "/0, /1, ", and none leaves the list
            // empty.
            names += fmt::format("/{}, ", i);
        }
        game.Load(scene + fmt::format("- {{template: Figures/Rabbit, components: [NavAgent, RabbitBehaviour: "
                                      "{{player: /Player, terriers: [{}]}}]}}",
                                      names));
        game.Step();
    }
    RabbitBehaviour& Rabbit() { return game.Find<RabbitBehaviour>(); }
    // Hiding shows as a disabled renderer; the rabbit object stays and can still be found.
    bool IsHidden() { return !Rabbit().renderer->IsEnabled(); }

    Testing::Game game;
};

struct Choice {
    const char* name;
    float player;
    std::vector<float> burrows;
    float headsFor;
};

class RabbitChoice : public RabbitChase, public testing::WithParamInterface<Choice> {};

TEST_P(RabbitChoice, HeadsFor) {
    Load(GetParam().player, GetParam().burrows);
    EXPECT_THAT(Rabbit().agent->Destination(), Near(Vec3(GetParam().headsFor, 0, 0), 0.1f));
}

// A burrow 1 unit from the player is passed over for one 15 away. One step means one unit straight
// away from the player: from 3 the rabbit goes to -1.
INSTANTIATE_TEST_SUITE_P(Burrows, RabbitChoice,
                         testing::Values(Choice{"TheNearestWhenCalm", -15, {8, -4}, -4},
                                         Choice{"AwayFromAClosePlayer", -1, {-4, 8}, 8},
                                         Choice{"NotBesideThePlayer", -11, {-10, 15}, 15},
                                         Choice{"OneStepWhenNoneIsWorthIt", -1, {-4}, 1},
                                         Choice{"OneStepWithoutAny", 3, {}, -1}),
                         [](const auto& choice) { return choice.param.name; });

TEST_F(RabbitChase, HidesForTwoSecondsAndShunsThatBurrowForEight) {
    // The burrow lies where the rabbit sits, so it hides without a run.
    Load(-5, {0});
    EXPECT_TRUE(IsHidden());
    game.Run(1.9f);
    EXPECT_TRUE(IsHidden());
    game.Run(0.2f);
    EXPECT_FALSE(IsHidden());

    // 2.1 seconds have passed, so the next two checks fall at 9.8 and 10.2, either side of 2 + 8.
    game.Run(7.7f);
    EXPECT_EQ(game.Find<RabbitTerrier>().attractivity(), RabbitTerrier::unusable);
    game.Run(0.4f);
    EXPECT_GT(game.Find<RabbitTerrier>().attractivity(), 1);
}

TEST_F(RabbitChase, IsCaughtOnce) {
    Load(-5, {10});
    int catches = 0;
    Rabbit().OnCatchRabbit.Join(&Rabbit(), [&] { ++catches; });
    game.Find("Player").GetTransform().SetPosition({-0.3f, 0, 0});
    // Five steps with the player this near give a repeated catch time to show in the count.
    game.Step(5);
    EXPECT_EQ(catches, 1);
}

}  // namespace
