/*
 * Plays through the Workshop scene's interaction bay by walking and tapping, as a player would.
 * The waits are tied to what the game has reached, such as a loaded scene, an animation state or a
 * text.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "play/Player.h"

namespace {

TEST(InteractionBay, OffersMoreOnceGreetedAndLoadsItsCupboard) {
    Testing::Game game;
    Testing::Player player(game);
    ASSERT_TRUE(Stage::Scenes::Load("Workshop"));
    player.WaitForScene("Workshop");

    player.WalkTo("/Interaction/Cupboard");
    player.TapButton("Open");
    // The cupboard's inside is a scene of its own, so opening and closing are judged by whether
    // that scene can be found.
    player.WaitFor("the shelves", [] { return bool(Stage::Scenes::Find("Cupboard")); });
    player.WalkTo({-55, 0, -4});
    player.TapButton("Close");
    player.WaitFor("the shelves to go", [] { return !Stage::Scenes::Find("Cupboard"); });

    player.WalkTo({-64.5f, 0, -3});
    player.TapButton("Greet");
    const auto& monk = game.Find<Stage::Animator>("/Interaction/Monk");
    player.WaitFor("a wave", [&] { return monk.CurrentState().nameHash == Stage::NameHash("Wave"); });
    game.Run(3);
    player.WalkTo({-64.5f, 0, -5});
    game.Run(1);
    player.TakePicture("bay");
    player.TapButton("Talk");
    player.WaitForText("glad that you came");
}

}  // namespace
