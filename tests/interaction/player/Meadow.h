#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "interaction/player/CharacterMotor.h"
#include "interaction/player/PlayerController.h"
#include "support/Hand.h"
#include "support/Matchers.h"

namespace Testing {

// An empty page from the sample's templates, with the player at the origin, looking right.
class Meadow : public testing::Test {
protected:
    // `objects` are further entries of the scene's list. `player` is more keys for the player's entry.
    void Open(std::string_view objects = "", std::string_view player = "") {
        game.AddScene("1_Meadow", fmt::format(R"(
        - {{template: Story/Page, with: {{scene: Workshop}}}}
        - {{template: Story/Camera}}
        - {{template: Story/Ground}}
        - {{template: Story/Player, {}}}{})",
                                              player, objects));
        ASSERT_TRUE(Stage::Scenes::Load("1_Meadow"));
        game.Run(1.5f);
    }

    Wendrake::CharacterMotor& Motor() { return game.Find<Wendrake::CharacterMotor>("/Player"); }
    Wendrake::PlayerController& Controller() { return game.Find<Wendrake::PlayerController>("/Player"); }
    Stage::Animator& Figure() { return game.Find<Stage::Animator>("/Player"); }
    Stage::Vec3 PositionOf(std::string_view path = "/Player") { return game.Find(path).GetTransform().Position(); }
    static Stage::Vec2 OnScreen(Stage::Vec3 place) { return Stage::Camera::Main()->WorldToScreenPoint(place); }

    void WalkTo(Stage::Vec3 place) {
        Motor().SetDestination(place);
        ASSERT_TRUE(game.RunUntil([this] { return Motor().atDestination; }));
    }

    Game game;
    Hand hand{game};
};

}  // namespace Testing
