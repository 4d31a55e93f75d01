/*
 * Plays the village page in two halves, meeting the villagers and then sharing the flame, each led
 * by the texts that appear. The story's run and a test of its own share both halves and differ in
 * the answer given to the villagers.
 */
#include <gtest/gtest.h>

#include "Legs.h"

namespace Testing {
namespace {

// `choice` is the start or the whole of the answer's button; both answers must lead to the same
// shame afterwards.
void MeetTheVillagers(Player& player, std::string_view choice) {
    player.WaitForText("Cross the village");
    player.TakePicture("arrival");
    player.WalkTo("/Blot", [&] { return player.Reads("filled the lane"); });
    player.game.Run(0.5f);
    player.TakePicture("blot");
    player.WaitForText("ring of light");
    player.WalkTo("/Square", [&] { return player.Reads("anybody home"); });
    player.game.Run(3);
    player.TakePicture("gathering");
    player.WaitForText("What will Pell do");
    player.game.Run(1);
    player.TakePicture("choice");
    player.TapButton(choice);
    player.game.Run(4.1f);
    player.TakePicture("chosen");
    player.WaitForText("not proud");
    player.TakePicture("ashamed");
}

void ShareTheFlame(Player& player) {
    player.WaitForText("Go up to Tuck");
    player.TakePicture("ring");
    player.WalkTo("/Tuck", [&] { return player.SeesButton("Share the flame"); });
    player.TapButton("Share the flame");
    player.WaitForText("Follow the lane");
    player.TakePicture("lit");
    player.WalkTo({21, 0, -3});
    player.TakePicture("lane");
    player.LeaveByTheArch();
}

// Covers the answer that PlayVillage does not give, and starts from the scene itself, without the
// pages before it.
TEST(Village, GoesOnAfterAStoneIsThrownBack) {
    Game game;
    Player player(game);
    ASSERT_TRUE(Stage::Scenes::Load("4_Village"));
    MeetTheVillagers(player, "Throw a stone back");
    ShareTheFlame(player);
    player.WaitForScene("5_Aveugle");
}

}  // namespace

void PlayVillage(Player& player) {
    // From checkpoint 1 on, the villagers have been met, and waiting for their first text would
    // fail.
    if (player.Checkpoint() < 1) MeetTheVillagers(player, "Roar like");
    ShareTheFlame(player);
}

}  // namespace Testing
