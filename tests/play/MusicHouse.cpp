/*
 * Plays the visit to Maud, and tests it a second way with a restart. From checkpoint 0 the player
 * meets her, cuts in on her counting and plays for her, in that order, because each conversation
 * starts where the last one stopped. From checkpoint 1 on, only the way out is left. The test
 * hears her out instead of cutting in, then continues from the save.
 */
#include <gtest/gtest.h>

#include "Dialogue.h"
#include "Legs.h"
#include "Pianos.h"
#include "narrative/driver/FictionGlobalObjects.h"

namespace Testing {
namespace {

void MeetMaud(Player& player) {
    player.WaitForText("Follow the music, and go in at the door.");
    player.TakePicture("arrival");
    player.WalkTo("/House/Doorstep");
    player.TakePicture("door");
    player.WalkTo("/House/Guest");
    player.WaitForText("Go and say hello.");
    player.TakePicture("indoors");
    player.TapButton("Talk");

    ReadOnUntil(player, "Who is there?");
    player.game.Run(3);
    player.TakePicture("greeting");
    Choose(player, "I am Pell");
    ReadOnUntil(player, "You carry a");
    // The word must stay hidden until the player has asked about it; it is expected further down,
    // after "Oh! My".
    EXPECT_FALSE(player.Reads("lantern"));
    ReadOnUntil(player, "What is a");
    player.TakePicture("choices");
    player.TapButton("What is a");
    ReadOnUntil(player, "Oh! My");
    player.WaitForText("lantern", 2);
    player.TakePicture("learnt");
    Choose(player, "What were you playing?");
    // Stops two short of 100, which leaves the caller free to cut in or to hear her out.
    ReadOnUntil(player, "98");
}

void CutIn(Player& player) {
    // Once this reply is offered the chance to interrupt is over, so the reply is taken and the
    // rest is skipped.
    if (player.SeesButton("A tree taught")) return player.TapButton("A tree taught");  // too late for that
    ReadOnUntil(player, "I know how it ends");
    player.game.Run(1.5f);
    player.TakePicture("disruption");
    player.TapButton("I know how it ends");
    player.game.Run(0.8f);
    player.TakePicture("cutting in");
    ReadOnUntil(player, "And you let me go on!");
}

void PlayForMaud(Player& player) {
    ReadOnUntil(player, "Take all the time you like.");
    ReadOnUntil(player, "Touch the key");
    PlayScreenPiano(player);
    ReadOnUntil(player, "stand still");
    ReadOnUntil(player, "The lake lay beyond the arch");
}

}  // namespace

void PlayMusicHouse(Player& player) {
    if (player.Checkpoint() < 1) {
        MeetMaud(player);
        CutIn(player);
        PlayForMaud(player);
    }
    player.WalkTo("/House/Doorstep");
    player.TakePicture("leaving");
    player.LeaveByTheArch();
}

TEST(MusicHouse, MaudIsHeardOutAndRememberedAfterARestart) {
    Game game;
    Player player(game);
    Stage::Scenes::Load("5_Aveugle");
    player.WaitForScene("5_Aveugle");
    MeetMaud(player);
    ReadOnUntil(player, "That makes 100.");
    // At 100 the choice to interrupt must be gone, which is why CutIn is not called in this test.
    EXPECT_FALSE(player.Reads("I know how it ends"));
    Choose(player, "A tree taught it to me.");
    PlayForMaud(player);

    game.Restart();
    Stage::Scenes::Load("Persistent");
    player.TapButton("Continue");
    player.WaitForScene("5_Aveugle");
    // After the restart this tag must come from the save. The player then leaves without talking
    // to Maud again.
    EXPECT_TRUE(RezazidEruraz::Engine::FictionGlobalObjects::instance()->ContainsTag(Stage::NameHash("MetMaud")));
    player.TakePicture("continued");
    player.LeaveByTheArch();
}

}  // namespace Testing
