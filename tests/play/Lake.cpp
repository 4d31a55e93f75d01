#include <gtest/gtest.h>

#include "Legs.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace Testing {

void PlayLake(Player& player) {
    const float& fog = player.game.Find<Stage::SpriteRenderer>("/Camera/Veil").color.a;
    const auto standStill = [&] { player.WaitFor("the fog to lift", [&] { return fog == 0; }); };

    player.WaitForText("Follow the stepping stones");
    player.TakePicture("arrival");

    // First astray, off the stones and towards the near edge of the page.
    player.WalkTo({-20, 0, -8}, [&] { return player.Reads("stood still"); });
    player.WaitFor("the fog to close", [&] { return fog == 1; });
    player.TakePicture("lost");
    standStill();
    player.TakePicture("put-back");

    const auto isAshore = [&] { return player.Reads("On the far bank stood"); };
    for (const Stage::Transform* stone : player.game.Find("/Stones").GetTransform().Children()) {
        if (stone->Position().x < player.Position().x) continue;
        player.WalkTo(stone->Position(), [&] { return Stage::Distance(player.Position(), stone->Position()) < 1; });
        if (fog > 0.5f) standStill();
    }
    player.TakePicture("jetty");
    player.WalkTo("/Heron/Guest", isAshore);
    player.WaitForText("page to spare");
    player.TakePicture("heron");
    player.WaitForText("take off");
    player.TakePicture("dart");
    player.LeaveByTheArch();
}

TEST(Lake, IsCrossedByBluntTappingAndContinuedFromTheIsletAndTheFarBank) {
    Game game;
    Player player(game);
    const auto blunderOnUntil = [&](std::string_view text) {
        constexpr int mostTaps = 300;
        for (int taps = 0; taps < mostTaps && !player.Reads(text); ++taps) {
            player.hand.Tap(Stage::Screen::Size() * Stage::Vec2(0.85f, 0.4f));
            game.Run(0.3f);
        }
        ASSERT_TRUE(player.Reads(text));
    };
    const auto restart = [&] {
        game.Restart();
        Stage::Scenes::Load("Persistent");
        player.TapButton("Continue");
        player.WaitForScene("6_Lake");
    };
    Stage::Scenes::Load("6_Lake");
    player.WaitForScene("6_Lake");

    blunderOnUntil("Half way");
    restart();
    player.TakePicture("islet");
    EXPECT_NEAR(player.Position().x, 0, 1);

    blunderOnUntil("Three folds");
    restart();
    player.TakePicture("far-bank");
    EXPECT_GT(player.Position().x, 30);
    player.LeaveByTheArch();
}

}  // namespace Testing
