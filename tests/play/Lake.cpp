#include "Legs.h"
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
        player.WalkTo(stone->Position());
        if (fog < 0.5f) continue;
        player.TakePicture("fog");
        standStill();
    }
    player.TakePicture("jetty");
    player.WalkTo("/Heron/Guest", isAshore);
    player.WaitForText("page to spare");
    player.TakePicture("heron");
    player.WaitForText("take off");
    player.TakePicture("dart");
    player.LeaveByTheArch();
}

}  // namespace Testing
