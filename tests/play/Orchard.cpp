/*
 * Plays one page of the story by a fixed route: a chase after the rabbit, a tune on the tree
 * piano, and the way out through the arch. A text or a state of the scene is waited for between
 * the actions, so the calls must keep the order in which the scene brings these up.
 */
#include "Legs.h"
#include "Pianos.h"
#include "engine/render/Renderer.h"

namespace Testing {
namespace {

constexpr float reactionTime = 0.5f;

void CatchTheRabbit(Player& player) {
    player.WaitForText("Walk on to the right");
    player.TakePicture("arrival");
    player.WalkTo({-10, 0, -3}, [&] { return player.Reads("Finders keepers"); });
    player.game.Run(1);
    player.TakePicture("birds");

    const Stage::Object& rabbit = player.game.Find("/Dog-Ear");
    player.WaitFor("the rabbit to hide", [&] { return !rabbit.GetComponent<Stage::Renderer>()->IsEnabled(); });
    player.WaitForText("Run after");
    player.TakePicture("chase");
    const auto isCaught = [&] { return player.Reads("All right"); };
    // WalkTo by path reads the rabbit's place only once, so the walk is begun anew every half
    // second to follow it. With a patience of 40 that makes 80 rounds at most; the wait below then
    // reports a chase that failed.
    for (float chased = 0; !isCaught() && chased < Player::patience; chased += reactionTime) {
        const double until = Stage::Time::Now() + reactionTime;
        player.WalkTo("/Dog-Ear", [&] { return isCaught() || Stage::Time::Now() > until; });
    }
    player.WaitForText("piano tree");
    player.game.Run(1);
    player.TakePicture("caught");
}

}  // namespace

void PlayOrchard(Player& player) {
    // From checkpoint 1 on, the chase is already behind the player and its texts would be waited
    // for in vain.
    if (player.Checkpoint() < 1) CatchTheRabbit(player);

    player.WaitForText("The gate is open");
    player.WalkTo("/Piano", [&] { return player.Reads("Hush"); });
    player.WaitForText("your turn");
    player.TakePicture("tree");
    PlayTreePiano(player);
    player.WaitForText("Walk through the arch");
    player.game.Run(2);
    player.TakePicture("crown");
    player.LeaveByTheArch();
}

}  // namespace Testing
