/*
 * Walks the traveller up to the machines of the workshop and checks what each does as he comes,
 * goes or presses its button. The tests compare places, volumes and colours from before and after,
 * so each takes its starting values before it acts.
 */
#include <gmock/gmock.h>

#include "Player.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Preferences.h"
#include "engine/render/SpriteRenderer.h"

namespace Testing {
namespace {

// Each test gets a new game, with the workshop loaded and the first walk over, so that it does not
// disturb the walks of the test.
class WorkshopMachines : public testing::Test {
protected:
    WorkshopMachines() {
        Stage::Scenes::Load("Workshop");
        player.WaitForScene("Workshop");
        game.Run(6);  // the traveller first walks by himself
    }

    Stage::Vec3 PlaceOf(std::string_view path) const { return game.Find(path).GetTransform().Position(); }

    Game game;
    // Declared after the game, which it needs when it is made.
    Player player{game};
};

TEST_F(WorkshopMachines, TheStarHopsOnlyInViewAndTheGaugeFollows) {
    const Stage::Vec3 home = PlaceOf("/Reckoning/Star");
    const float lowest = PlaceOf("/Reckoning/Pole/Lantern").y;
    game.Run(5);
    // Nobody is near yet, so the star must not have moved at all in 5 seconds.
    EXPECT_EQ(PlaceOf("/Reckoning/Star"), home);

    player.WalkTo(PlaceOf("/Reckoning/Stones/Right") + Stage::Vec3(0, 0, 1));
    // The lantern is the gauge: it has to rise by half a unit above where it began.
    player.WaitFor("the lantern to climb", [&] { return PlaceOf("/Reckoning/Pole/Lantern").y > lowest + 0.5f; });
    game.Run(0.5f);
    player.TakePicture("reckoning");
    EXPECT_NE(PlaceOf("/Reckoning/Star"), home);
    EXPECT_EQ(PlaceOf("/Reckoning/Spark").x, PlaceOf("/Reckoning/Stones/Right").x);
    EXPECT_TRUE(Stage::Preferences::Has("WorkshopStar"));
}

TEST_F(WorkshopMachines, TheKeeperTurnsStrangersBackAndWelcomesFriends) {
    const Stage::Vec3 rug = PlaceOf("/Doorkeeper/Rug");
    // Starts 3 units to the left of the rug, tries to step onto it, and measures where he stands 3
    // seconds later, when a keeper who minds has had time to send him back. More than 1.5 means
    // turned away, less means let in.
    const auto distanceAfterTrying = [&] {
        player.WalkTo(rug + Stage::Vec3(-3, 0, 0));
        player.WalkTo(rug, [&] { return Stage::Distance(player.Position(), rug) < 1.5f; });
        game.Run(3);
        return Stage::Distance(player.Position(), rug);
    };
    EXPECT_GT(distanceAfterTrying(), 1.5f);

    player.WalkTo(PlaceOf("/Doorkeeper/Keeper") + Stage::Vec3(-1.5f, 0, 0));
    game.Run(1);
    player.TakePicture("keeper");
    player.TapButton("Make friends");
    game.Run(2);
    EXPECT_EQ(game.Find<Stage::SpriteRenderer>("/Doorkeeper/Flowers").color.a, 1);
    EXPECT_LT(distanceAfterTrying(), 1.5f);
    player.WaitFor("the pupil", [&] { return Stage::Distance(PlaceOf("/Doorkeeper/Pupil"), rug) < 1.5f; });

    player.WalkTo(PlaceOf("/Doorkeeper/Nap") + Stage::Vec3(-1, 0, -1));
    player.TapButton("Take a nap");
    player.WaitForText("dream");
    game.Run(0.5f);
    player.TakePicture("nap");
    // The nap was taken elsewhere, so he goes back to the keeper before asking to be forgotten.
    player.WalkTo(PlaceOf("/Doorkeeper/Keeper") + Stage::Vec3(-1.5f, 0, 0));
    player.TapButton("Be forgotten");
    game.Run(2);
    // The keeper must treat him as a stranger again, as at the start.
    EXPECT_GT(distanceAfterTrying(), 1.5f);
}

TEST_F(WorkshopMachines, TheShoreIsHeardOnTheSandAndTheBirdsSongLeavesTheScene) {
    const auto& water = game.Find<Stage::AudioSource>("/Sounds/Water");
    const Stage::Vec3 sand = PlaceOf("/Sounds/Sand");
    player.WalkTo(sand + Stage::Vec3(-3.5f, 0, 0));
    // At 3.5 units from the sand the water must be fully silent, not just faint.
    EXPECT_EQ(water.volume, 0);
    player.WalkTo(sand);
    game.Run(3);
    player.TakePicture("sounds");
    EXPECT_GT(water.volume, 0.4f);

    // Taken before the birds wake: the same object is then watched as it moves to the other scene.
    const Stage::Object& song = game.Find("/Sounds/Song");
    player.WalkTo(PlaceOf("/Sounds/Birds") + Stage::Vec3(-1, 0, -1));
    player.TapButton("Wake the birds");
    player.WaitFor("the birds to fly", [&] { return song.GetScene().Name() == "Persistent"; });
    game.Run(3);
    // He has left the sand for the birds, so the water must have faded again.
    EXPECT_LT(water.volume, 0.05f);
}

}  // namespace
}  // namespace Testing
