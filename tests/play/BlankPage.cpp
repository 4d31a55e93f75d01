/*
 * Plays the first page by walking from hint to hint, waiting for the text at each and taking a
 * picture of it. It ends by leaving through the arch with the lantern in hand.
 */
#include <gtest/gtest.h>

#include "Legs.h"
#include "interaction/items/Inventory.h"

namespace Testing {
namespace {

void Read(Player& player, std::string_view text, std::string_view picture) {
    player.WaitForText(text);
    player.game.Run(2);  // its letters come one by one
    player.TakePicture(picture);
}

void FindTheLantern(Player& player) {
    Read(player, "Pell will walk there", "waking");

    player.WalkTo("/Hint");
    Read(player, "the page remembered", "first-steps");

    player.WalkTo({-6.5f, 0, -0.5f});
    player.TapButton("Look");
    Read(player, "ink has been spilt", "inkwell");

    player.WalkTo({12, 0, -2.5f});
    Read(player, "take the last lantern", "spool");
    // The way out must stay closed until the lantern is taken.
    EXPECT_FALSE(player.game.Find("/Exit").IsActive());

    player.TapButton("Take the lantern");
}

}  // namespace

void PlayBlankPage(Player& player) {
    // A player who continues from checkpoint 1 already has the lantern, so the search is skipped.
    if (player.Checkpoint() < 1) FindTheLantern(player);
    Read(player, "carrying fire", "lantern");
    EXPECT_TRUE(player.game.Find<Wendrake::Inventory>("/Player").GetItem());
    player.WalkTo({21, 0, -3});
    Read(player, "through the arch", "arch");
    player.LeaveByTheArch();
}

}  // namespace Testing
