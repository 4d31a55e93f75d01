/*
 * Crosses the lake page, reading the alpha of the veil sprite as the fog, from 0 when clear to 1
 * when closed. PlayLake first strays until the fog closes and lifts again, then goes from stone to
 * stone to the heron, leaving out what the checkpoint covers. The test gets across without any of
 * this, by tapping a single point of the screen.
 */
#include <gtest/gtest.h>

#include "Legs.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace Testing {
namespace {

float Fog(Player& player) {
    return player.game.Find<Stage::SpriteRenderer>("/Camera/Veil").color.a;
}

void StandStill(Player& player) {
    player.WaitFor("the fog to lift", [&] { return Fog(player) == 0; });
}

// Off the stones and towards the near edge of the page.
void GoAstray(Player& player) {
    player.WaitForText("Follow the stepping stones");
    player.TakePicture("arrival");
    player.WalkTo({-20, 0, -8}, [&] { return player.Reads("stood still"); });
    player.WaitFor("the fog to close", [&] { return Fog(player) == 1; });
    player.TakePicture("lost");
    StandStill(player);
    player.TakePicture("put-back");
}

void CrossToTheHeron(Player& player) {
    for (const Stage::Transform* stone : player.game.Find("/Stones").GetTransform().Children()) {
        // Stones at a smaller x lie behind the player, so the crossing can begin partway.
        if (stone->Position().x < player.Position().x) continue;
        player.WalkTo(stone->Position(), [&] { return Stage::Distance(player.Position(), stone->Position()) < 1; });
        // A veil at 0.6 makes the player wait until it is back to 0, while one at 0.5 does not.
        if (Fog(player) > 0.5f) StandStill(player);
    }
    player.TakePicture("jetty");
    player.WalkTo("/Heron/Guest", [&] { return player.Reads("On the far bank stood"); });
    player.WaitForText("page to spare");
    player.TakePicture("heron");
}

}  // namespace

void PlayLake(Player& player) {
    if (player.Checkpoint() < 1) GoAstray(player);
    if (player.Checkpoint() < 2) CrossToTheHeron(player);
    player.WaitForText("take off");
    player.TakePicture("dart");
    player.LeaveByTheArch();
}

TEST(Lake, IsCrossedByBluntTapping) {
    constexpr int mostTaps = 600;
    Game game;
    Player player(game);
    player.Open("6_Lake");
    for (int taps = 0; taps < mostTaps && !player.Reads("Three folds"); ++taps) {
        // On a 1280 by 720 screen this is the point (1088, 288).
        player.hand.Tap(Stage::Screen::Size() * Stage::Vec2(0.85f, 0.4f));
        game.Run(0.3f);
    }
    player.LeaveByTheArch();
}

}  // namespace Testing
