/*
 * Plays the sea page with swipes: the boat must ignore one to the left, sail on with those to the
 * right, and stop at the beach.
 */
#include <gtest/gtest.h>

#include "Legs.h"

namespace Testing {

void PlaySea(Player& player) {
    constexpr int mostSwipes = 60;
    constexpr float berth = 240;
    const Stage::Transform& boat = player.game.Find("/Boat").GetTransform();
    const auto blowUntil = [&](const Player::Condition& done, float rest) {
        // The condition is tested before each swipe, so none is made once it holds. If 60 swipes
        // were not enough, the wait below reports it.
        for (int swipe = 0; swipe < mostSwipes && !done(); ++swipe) {
            player.Swipe({0.2f, 0.6f}, {0.45f, 0.65f}, 0.1f);
            player.game.Run(rest);
        }
        player.WaitFor("the boat to get on", done, 1);
    };

    player.WaitForText("swipe to the right");
    player.TakePicture("becalmed");
    player.Swipe({0.6f, 0.5f}, {0.3f, 0.5f});
    player.game.Run(1);
    // Exact, since the swipe to the left must not move the boat at all.
    EXPECT_EQ(boat.Position().x, 0);

    blowUntil([&] { return player.Reads("only wanted to see"); }, 0.4f);
    player.TakePicture("under-way");
    blowUntil([&] { return boat.Position().x > 136; }, 1);
    player.TakePicture("whale");

    // However wildly it is blown, it stops at the beach.
    blowUntil([&] { return player.Reads("on the sand"); }, 0.05f);
    player.game.Run(4);
    player.TakePicture("ashore");
    player.WaitForPageTurn();
    EXPECT_NEAR(boat.Position().x, berth, 0.2f);
}

}  // namespace Testing
