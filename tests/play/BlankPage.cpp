#include <gtest/gtest.h>

#include "Legs.h"

namespace Testing {

void PlayBlankPage(Player& player) {
    player.WaitForText("Pell will walk there");
    player.TakePicture("waking");

    player.WalkTo("/Hint");
    player.WaitForText("the page remembered");
    player.TakePicture("first-steps");

    player.WalkTo({-6.5f, 0, -0.5f});
    player.TapButton("Look");
    player.WaitForText("ink has been spilt");
    player.TakePicture("inkwell");

    player.WalkTo({12, 0, -2.5f});
    player.WaitForText("take the last lantern");
    player.TakePicture("spool");
    EXPECT_FALSE(player.game.Find("/Exit").IsActive());

    player.TapButton("Take the lantern");
    player.WaitForText("carrying fire");
    player.TakePicture("lantern");
    player.WalkTo({21, 0, -3});
    player.WaitForText("through the arch");
    player.TakePicture("arch");
    player.LeaveByTheArch();
}

}  // namespace Testing
