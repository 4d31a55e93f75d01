/*
 * Plays the chapel page as one fixed sequence, with waits for on-screen text between the steps.
 * Only a run at checkpoint 0 joins the procession; a later one goes straight to the altar, where
 * the lantern is set down and taken up again before leaving.
 */
#include "Legs.h"

namespace Testing {
namespace {

void JoinTheProcession(Player& player) {
    player.WaitForText("join the brothers");
    player.TakePicture("arrival");
    // The walk may end before the goal, as soon as the greeting can be read.
    player.WalkTo("/Leaders/Quire", [&] { return player.Reads("A flame!"); });
    player.game.Run(1.5f);
    player.TakePicture("welcome");
    player.WaitForText("Follow Brother Quire");

    player.WalkTo({-3, 0, -3.2f});
    player.TakePicture("procession");
    player.game.Run(4);
    player.TakePicture("waiting");
    player.WalkTo({12, 0, -3.2f});
    player.TakePicture("nave");
}

}  // namespace

void PlayChapel(Player& player) {
    if (player.Checkpoint() < 1) JoinTheProcession(player);
    player.WalkTo("/Altar/Stand");
    player.TakePicture("altar");

    player.TapButton("Set the lantern down");
    player.WaitForText("as bright as before");
    player.TakePicture("kindled");
    player.TapButton("Take the lantern");
    player.WaitForText("Walk through the arch");
    player.TakePicture("leaving");
    player.LeaveByTheArch();
}

}  // namespace Testing
