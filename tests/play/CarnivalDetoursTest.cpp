#include <gtest/gtest.h>

#include "Pianos.h"
#include "engine/physics/RigidBody.h"
#include "scenes/agents/football/Footballers.h"
#include "scenes/levels/carnival/Danseur.h"
#include "scenes/levels/piano/PianoWithGUI.h"
#include "world/save/GameDataManager.h"

namespace Testing {
namespace {

struct CarnivalDetours : testing::Test {
    void ContinueFrom(int checkpoint) {
        const std::string scene = "14_Carnaval";
        ASSERT_TRUE(Stage::Scenes::Load(scene));
        player.WaitForScene(scene);
        Wendrake::GameDataManager::instance()->SetCheckpointID(checkpoint, scene);
        ASSERT_TRUE(Wendrake::GameDataManager::instance()->Load());
        player.WaitForPageTurn();
        player.WaitForScene(scene);
    }

    // From the start of the page, through the crowd to where Tuck invites the traveller to play.
    void ComeToThePitch() {
        const std::string scene = "14_Carnaval";
        ASSERT_TRUE(Stage::Scenes::Load(scene));
        player.WaitForScene(scene);
        player.WaitForText("through the crowd");
        player.WalkTo("/Crowd");
        player.WalkTo("/Pitch", [&] { return player.Reads("Pop all three targets"); });
    }

    static auto Dancing() {
        return std::ranges::count(Stage::FindComponents<Wendrake::Danseur>(), Wendrake::Danseur::State::Dance,
                                  [](const auto& dancer) { return dancer->GetState(); });
    }

    Game game;
    Player player{game};
};

// The team shoots all the while: a target that a shot pops as Tuck begins must not cut him short.
TEST_F(CarnivalDetours, TuckSaysWhatTheTargetsAreForBeforeAnyCanPop) {
    ComeToThePitch();
    Stage::RigidBody& ball = game.Find<Stage::RigidBody>("/Pitch/Ball");
    bool wasToldToKick = false;
    player.WaitFor("a pop", [&] {
        wasToldToKick = wasToldToKick || player.Reads("Run to the ball");
        const auto target = Stage::FindObject("/Pitch/Targets/Left");
        if (target && Stage::Distance(ball.GetTransform().Position(), target->GetTransform().Position()) > 3) {
            ball.GetTransform().SetPosition(target->GetTransform().Position() + Stage::Vec3(-1.5f, 1, 0));
            ball.SetVelocity({8, 0, 0});
        }
        return player.Reads("That's one");
    });
    EXPECT_TRUE(wasToldToKick);
}

// The lantern swings in Pell's hand at a run. The ball must pass through it as it passes through Pell: a swing could
// bat it onto the pitch's walls, out of play for good.
TEST_F(CarnivalDetours, PellRunsThroughTheBallWithoutTouchingIt) {
    ComeToThePitch();
    player.WaitForText("Run to the ball");
    // Only what touches the ball may move it now: the team leaves, and Pell's kick is taken away.
    game.Find<Wendrake::Footballers>().SetActive(false);
    game.Find("/Pitch/Ball/Reach").SetActive(false);
    Stage::RigidBody& ball = game.Find<Stage::RigidBody>("/Pitch/Ball");
    for (const float across : {-0.6f, -0.3f, 0.f, 0.3f, 0.6f}) {
        player.WalkTo({-15, 0, -4});
        const Stage::Vec3 spot(-11, 0.35f, -4 + across);
        ball.GetTransform().SetPosition(spot);
        ball.SetVelocity({});
        ball.SetAngularVelocity({});
        float farthest = 0;
        player.WalkTo({-7, 0, -4}, [&] {
            farthest = std::max(farthest, Stage::Distance(ball.GetTransform().Position(), spot));
            return player.Position().x > -7.5f;
        });
        EXPECT_LT(farthest, 0.1f) << across << " across Pell's way";
    }
}

TEST_F(CarnivalDetours, WhoeverSkipsALanternIsSentBackForIt) {
    ContinueFrom(1);
    player.WaitForText("stand in each ring");
    player.WalkTo({6, 0, 2});
    player.WalkTo({32, 0, 2}, [&] { return player.Reads("dark sky"); });
    player.WaitForText("Go back");
    for (const std::string lantern : {"/Lanterns/Third", "/Lanterns/Second", "/Lanterns/First"}) {
        player.WalkTo(lantern, [&] { return bool(Stage::FindObject(lantern + "/Lantern/Glow")); });
    }
    player.WaitForText("Oswin waits");
}

TEST_F(CarnivalDetours, ASlipStopsThePairsComingButTheDanceCanStillBeWon) {
    ContinueFrom(2);
    player.WalkTo({35, 0, -5}, [] { return bool(Stage::FindObject("/Stool")); });
    player.WalkTo("/Stool", [] { return !Stage::FindObject("/Stool"); });

    // One right note, and then the hands stay still until the next has gone by.
    const auto& piano = game.Find<Wendrake::PianoWithGUI>();
    player.WaitForText("Begin when you like");
    game.Run(2);
    const int first = static_cast<int>(piano.partitions.front()->notes.front().note);
    player.hand.Tap(game.Find("/Piano/Sheet/Keys").GetTransform().Child(first).GetObject());
    game.Run(15);
    EXPECT_LE(Dancing(), 2);

    PlayScreenPiano(player);
    player.WaitForText("Six pairs danced");
    EXPECT_EQ(Dancing(), 12);
}

}  // namespace
}  // namespace Testing
