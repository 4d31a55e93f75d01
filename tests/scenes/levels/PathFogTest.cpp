/*
 * Sends a walker on and off a straight path and checks the fog that thickens around it, the return
 * of a stray and the point the camera looks at. The fixture builds the scene, records the four
 * events by name and switches the fog on after two frames. Most expectations come from three
 * speeds: the walker covers 6 units a second, and fog gathers at 0.1 and clears at 1 a second.
 * Thickness is the alpha of the fog's sprite, which a test may also set directly.
 */
#include <gmock/gmock.h>

#include "engine/navigation/NavAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/levels/TeleportPlayerNearPath.h"
#include "support/Game.h"
#include "world/camera/GameCamera.h"

namespace Wendrake {
namespace {

using Stage::Vec3;

// The path runs along x, from -30 to 30.
class PathFogTest : public testing::Test {
protected:
    PathFogTest() {
        game.Load(R"(
            - {name: Ground, components: [BoxCollider: {center: [0, -0.5, 0], size: [70, 1, 40]}, NavSurface]}
            - {name: Walker, components: [NavAgent: {speed: 6, acceleration: 100}]}
            - {name: Focus}
            - {name: Camera, rotation: [30, 0, 0], components: [Camera, GameCamera: {player: /Walker}]}
            - name: Fog
              components:
                - SpriteRenderer: {color: "#ffffff00"}
                - BezierSpline: {m_points: [[-30, 0, 0], [-10, 0, 0], [10, 0, 0], [30, 0, 0]]}
                - TeleportPlayerNearPath:
                    {fog: ., path: ., player: /Walker, gameCamera: /Camera, camFocus: /Focus,
                     fadeOutSpeed: 0.1, fadeInSpeed: 1, camFocusDistance: [[0, 0], [1, 3]]})");
        fog = &game.Find<TeleportPlayerNearPath>();
        Record(fog->OnBeginMoving, "walk");
        Record(fog->OnStopMoving, "stop");
        Record(fog->OnNearPath, "near");
        Record(fog->OnFarPath, "far");
        game.Step(2);
        fog->SetActive(true);
    }

    void Record(Stage::SceneEvent& event, const char* name) {
        event.Join(fog, [this, name] { events.emplace_back(name); });
    }
    // Returns on arrival, after one more frame in which the fog can notice the stop. A failed
    // assertion here leaves only this helper, and the calling test goes on.
    void WalkTo(Vec3 place) {
        fog->player->SetDestination(place);
        ASSERT_TRUE(game.RunUntil([this] { return !fog->player->HasPath(); }));
        game.Step();
    }
    float& Thickness() const { return fog->fog->color.a; }
    Vec3 Position() const { return fog->player->GetTransform().Position(); }

    Testing::Game game;
    TeleportPlayerNearPath* fog = nullptr;
    std::vector<std::string> events;
};

TEST_F(PathFogTest, WalkingThickensItAndStandingWithinReachOfThePathClearsIt) {
    WalkTo({0, 0, 9});
    // Nine units at 6 a second take 1.5 seconds, which at 0.1 a second gives 0.15.
    EXPECT_NEAR(Thickness(), 0.15f, 0.04f);
    // Clearing 0.15 at a speed of 1 takes half of this time.
    game.Run(0.3f);
    EXPECT_EQ(Thickness(), 0);
    // The walker starts on the path, so "near" comes before it has moved at all.
    EXPECT_THAT(events, testing::ElementsAre("near", "walk", "far", "stop"));

    fog->SetActive(false);
    WalkTo({0, 0, 0});
    EXPECT_EQ(Thickness(), 0);
}

TEST_F(PathFogTest, AStrayIsPutBackOnTheirOwnSideUnseenAndTheCameraJumpsAlong) {
    WalkTo({0, 0, -12});
    // The walk of two seconds leaves 0.2. The remaining 0.8 would take 8 seconds at the normal
    // speed, but only 1.6 at five times that, which fits the limit of 2.
    ASSERT_TRUE(game.RunUntil([this] { return Thickness() == 1; }, 2)) << "five times as fast";
    // On the frame that first shows full fog the walker has not been moved yet, so the jump itself
    // stays hidden.
    EXPECT_NEAR(Position().z, -12, 0.2f);
    const float cameraZ = fog->gameCamera->GetTransform().Position().z;

    game.Step();
    // It is put 5 units from the path, at negative z, the side it came from. The camera has to
    // jump by the same 12 - 5 = 7.
    EXPECT_LT(Stage::Distance(Position(), Vec3(0, 0, -5)), 0.2f);
    EXPECT_NEAR(fog->gameCamera->GetTransform().Position().z - cameraZ, 7, 0.3f);
    game.Run(1.1f);
    EXPECT_EQ(Thickness(), 0);
    EXPECT_NEAR(Position().z, -5, 0.2f);
}

TEST_F(PathFogTest, OpaqueFogHidesANearPathButMovesNobody) {
    WalkTo({0, 0, 6});
    events.clear();
    // Writes straight into the sprite's colour, so full fog is there without a walk.
    Thickness() = 1;
    game.Step(2);
    EXPECT_THAT(events, testing::ElementsAre("far", "near"));
    EXPECT_NEAR(Position().z, 6, 0.2f);
}

TEST_F(PathFogTest, TheFocusLeadsAlongThePathAndAtLastTowardsItsEnd) {
    game.Run(1.1f);
    // The curve rises to 3 at 1, so after a little over a second the focus is 3 units ahead of the
    // walker along the path.
    EXPECT_LT(Stage::Distance(fog->camFocus->Position(), Vec3(3, 0, 0)), 0.1f);
    WalkTo({30, 0, 4});
    // Beside the end of the path there is nothing further along x, so the 3 units go from z = 4
    // towards the end point and stop at z = 1.
    EXPECT_LT(Stage::Distance(fog->camFocus->Position(), Vec3(30, 0, 1)), 0.3f);
}

}  // namespace
}  // namespace Wendrake
