/*
 * Plays the last page: the lantern is hung up, then the book is read to its end and the credits
 * follow. PlayHome skips the hanging from checkpoint 1 on and closes the book by its button. The
 * test restarts the game between the two halves and taps nothing at the end.
 */
#include <gtest/gtest.h>

#include "Legs.h"

namespace Testing {
namespace {

void HangTheLantern(Player& player) {
    player.WaitForText("hang the lantern on the hook");
    player.TakePicture("arrival");
    player.WalkTo(Stage::Vec3(-1, 0, -3));
    player.TakePicture("dark-house");
    player.TapButton("Hang the lantern");
    player.WaitForText("all that way");
    player.TakePicture("nan");
    player.WaitForText("Sit down on the rug");
}

void SeeTheBookOut(Player& player) {
    player.WalkTo(Stage::Vec3(3, 0, -4));
    player.TakePicture("rug");
    player.TapButton("Sit down");
    player.WaitForText("\"3–4\" 5");
    player.TakePicture("first-pages");
    player.WaitForText("\"11–12\" 5");
    player.TakePicture("last-pages");

    player.WaitForText("somebody said");
    player.TakePicture("shut");
    player.TapButton("Again!");
    player.WaitForText("60%");
    player.TakePicture("reopening");

    player.WaitForText("who carried it");
    player.game.Run(2);
    player.TakePicture("credits");
}

}  // namespace

void PlayHome(Player& player) {
    if (player.Checkpoint() < 1) HangTheLantern(player);
    SeeTheBookOut(player);
    player.TapButton("Close the book");
    player.WaitForScene("Title");
}

TEST(Home, IsContinuedWithTheLanternHungAndTheCreditsEndByThemselves) {
    Game game;
    Player player(game);
    Stage::Scenes::Load("16_Cabane");
    player.WaitForScene("16_Cabane");
    HangTheLantern(player);

    // SeeTheBookOut goes straight to the rug, so the hanging must have been saved before this
    // restart.
    game.Restart();
    Stage::Scenes::Load("Persistent");
    player.TapButton("Continue");
    player.WaitForScene("16_Cabane");
    player.TakePicture("continued");
    SeeTheBookOut(player);
    const auto placeOf = [&](std::string_view path) { return game.Find(path).GetTransform().Position(); };
    // The lantern itself must be back on the hook, within 0.1 of the handle.
    EXPECT_LT(Stage::Distance(placeOf("Lantern"), placeOf("/Hook/Handle")), 0.1f);
    // Without a tap on "Close the book", the title has to come by itself.
    player.WaitForScene("Title");
}

}  // namespace Testing
