/*
 * Loads a trigger zone with a crate, an anvil and a walker inside, and checks which bodies it
 * pushes, how hard, and what becomes of their kinematic flags. LoadZone takes the zone's fields,
 * so each test chooses its own filters and kind of push.
 */
#include "engine/physics/RigidBody.h"
#include "scenes/agents/PushObjectCollider.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace Wendrake {
namespace {

using Stage::RigidBody;
using Stage::Vec3;

struct PushZoneTest : testing::Test {
    void LoadZone(std::string_view fields) {
        game.Load(fmt::format(R"(
            - name: Ground
              components: [BoxCollider: {{center: [0, -0.5, 0], size: [30, 1, 30]}}, NavSurface]
            - name: Crate
              tag: Light
              position: [-2, 2, 0]
              components: [BoxCollider, RigidBody: {{isKinematic: true, useGravity: false, mass: 9}}]
            - {{name: Anvil, position: [-4, 2, 0], components: [BoxCollider, RigidBody: {{useGravity: false}}]}}
            - name: Walker
              template: Story/Walker
              position: [2, 0, 0]
              layer: Player
              components:
                - CapsuleCollider: {{center: [0, 1.25, 0], height: 2.5}}
                - RigidBody: {{isKinematic: true, useGravity: false, freezeRotation: true}}
            - name: Zone
              components: [BoxCollider: {{size: [10, 8, 10], isTrigger: true}}, PushObjectCollider: {{{}}}])",
                              fields));
    }

    Testing::Game game;
};

TEST_F(PushZoneTest, ThePushRampsUpOnWhatItAcceptsWhileItIsEnabled) {
    LoadZone("layerMask: Default, tagConstraints: [Light], power: 2");
    const RigidBody& crate = game.Find<RigidBody>("Crate");
    game.Run(1);
    const float early = crate.Velocity().z;
    game.Run(0.5f);
    // A push that grows evenly to 2 over the first second gives a speed of 1, and half a second at
    // full push adds 1 more. With full push from the start, the gain would be only half of early.
    EXPECT_NEAR(crate.Velocity().z - early, early, 0.1);
    EXPECT_GT(early, 0.9);
    EXPECT_EQ(game.Find<RigidBody>("Anvil").Velocity(), Vec3(0));
    EXPECT_TRUE(game.Find<RigidBody>("Walker").IsKinematic());

    // Disabled, the zone gives the crate back the kinematic flag it was loaded with; enabled, it
    // frees the crate again, although that never left.
    for (const bool enabled : {false, true}) {
        game.Find<PushObjectCollider>().SetEnabled(enabled);
        EXPECT_EQ(crate.IsKinematic(), !enabled);
    }
}

TEST_F(PushZoneTest, AWalkerIsWalkedOutEvenAfterAnotherBodyWasDestroyedInside) {
    LoadZone("layerMask: all, pushType: Spherical, power: 3");
    game.Step(5);
    Stage::Destroy(&game.Find("Crate"));
    game.Run(4);
    // The zone ends at x = 5, so the walker is carried just past the edge and then left alone.
    EXPECT_THAT(game.Find("Walker").GetTransform().Position(), Testing::Near(Vec3(5.6f, 0, 0), 0.3f));
    EXPECT_TRUE(game.Find<RigidBody>("Walker").IsKinematic());
    EXPECT_FALSE(game.Find<RigidBody>("Anvil").IsKinematic());
}

}  // namespace
}  // namespace Wendrake
