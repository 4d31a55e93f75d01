/*
 * Tries the helpers around the player's walk: a queue of followers, bodies kept on the navigation
 * mesh, a head that aims, a wait for input and the single player manager. The tests build on
 * Meadow's page, apart from those that need a scene without a player. They set a helper going, run
 * game time and compare positions, angles or flags with some tolerance, since the movement is
 * simulated.
 */
#include "Meadow.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/RigidBody.h"
#include "interaction/player/PlayerManager.h"
#include "interaction/player/QueueLeuLeu.h"
#include "interaction/player/SkeletonAim.h"

namespace Wendrake {
namespace {

using Stage::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;

class MovementHelpersTest : public Testing::Meadow {};

TEST_F(MovementHelpersTest, AQueueFallsInBehindItsLeaderAndComesToRest) {
    Open(R"(
        - {name: Monk, template: Story/Walker, with: {figure: Figures/Monk, look: {size: 0.9}}, position: [-2, 0, -4]}
        - {name: Goose, position: [-6, 0, 2], components: [NavAgent: {stoppingDistance: 0.1}]}
        - {components: [QueueLeuLeu: {followers: [/Player, /Monk, /Goose], distance: 2}]})");
    // The player leads to x 10. At a distance of 2 the monk belongs near 8 and the goose 2 behind
    // the monk, so the goose is compared with where the monk really stands.
    WalkTo({10, 0, 0});
    game.Run(8);
    const Vec3 monk = PositionOf("/Monk"), goose = PositionOf("/Goose");
    EXPECT_THAT(monk, Testing::Near(Vec3(8, 0, 0), 0.7f));
    EXPECT_THAT(goose, Testing::Near(monk - Vec3(2, 0, 0), 1));
    game.Run(1);
    EXPECT_THAT(PositionOf("/Monk"), Testing::Near(monk, 0.05f));

    // The last follower is the goose. When the player goes on to 16, the monk must come along
    // while the goose stays where it was.
    game.Find<QueueLeuLeu>().RemoveLastFollower();
    WalkTo({16, 0, 0});
    game.Run(3);
    EXPECT_GT(PositionOf("/Monk").x, 13);
    EXPECT_THAT(PositionOf("/Goose"), Testing::Near(goose, 0.3f));
}

TEST_F(MovementHelpersTest, ABallBouncesAtTheRimAndOneOutsideIsPushedBack) {
    Open(R"(
        - name: Ball
          position: [17, 0.5, 0]
          components: &ball [SphereCollider, RigidBody: {drag: 0.5}, StayInNavmesh: {replacementStrenght: 6}]
        - {name: Stray, position: [-26, 0.5, 0], components: *ball})");
    // By drag alone, a speed of 8 at drag 0.5 would carry the ball about 8 / 0.5 = 16 further, to
    // x 33. Staying below 20.5 therefore takes a bounce. The stray starts beyond the opposite rim
    // and has to be moved back past -20.
    game.Find<Stage::RigidBody>("/Ball").SetVelocity({8, 0, 0});
    EXPECT_FALSE(game.RunUntil([&] { return PositionOf("/Ball").x > 20.5f; }, 4));
    EXPECT_LT(PositionOf("/Ball").x, 19.6f);
    EXPECT_GT(PositionOf("/Stray").x, -20);
}

TEST_F(MovementHelpersTest, ABodyThatComesToRestOffTheMeshIsSetOnItsRimUnlessItIsHeld) {
    Open(R"(
        - name: Piece
          position: [26, 0.5, 1]
          components: &piece [SphereCollider, RigidBody: {drag: 0.5}, StayInNavmesh]
        - {name: Hand, position: [26, 0.5, -1], children: [{name: Held, components: *piece}]})");
    game.Run(0.2f);
    // Making the bodies kinematic brings them to rest at once. Held has the same components as
    // Piece but hangs from a parent, which is what must keep it from being moved.
    for (const char* body : {"/Piece", "/Hand/Held"}) game.Find<Stage::RigidBody>(body).SetKinematic(true);
    const Vec3 held = PositionOf("/Hand/Held");
    game.Run(0.05f);
    // The product drops the height, so the piece is compared on the ground plane with the mesh
    // point nearest to where it began.
    EXPECT_THAT(PositionOf("/Piece") * Vec3(1, 0, 1),
                Testing::Near(*Stage::Navigation::SamplePosition({26, 0, 1}, 30), 0.1f));
    EXPECT_THAT(PositionOf("/Hand/Held"), Testing::Near(held, 0.01f));
}

TEST_F(MovementHelpersTest, AHeadTurnsToItsTargetWhileActivated) {
    Open(R"(
        - {name: Moon, position: [3, 9, 0]})",
         "components: [SkeletonAim: {target: /Moon}]");
    const Stage::Transform& head = *Figure().Bone(Stage::HumanBone::Head);
    // Copied before the aim starts, because head refers to the live bone and turns with it.
    const Vec3 level = head.Up();
    game.Find<SkeletonAim>().Toggle();
    game.Run(3);
    EXPECT_GT(Stage::Angle(head.Up(), level), 20);
    game.Find<SkeletonAim>().Toggle();
    game.Run(5);
    EXPECT_LT(Stage::Angle(head.Up(), level), 8);
}

TEST_F(MovementHelpersTest, InputIsALiftedFingerOrAFreshDirection) {
    // The key is down before the hint loads, so neither holding it nor letting it go may count as
    // input. A finger counts when it lifts, not when it presses, while a direction key counts as
    // soon as it is pressed anew.
    hand.PressKey(Stage::Key::Left);
    game.Load("[{components: [WaitForInput: {m_onInput: {target: /Hint, call: SetActive, with: false}}]}, name: Hint]");
    Stage::Object& hint = game.Find("/Hint");
    game.Run(1);
    hand.ReleaseKey(Stage::Key::Left);
    game.Run(1);
    hand.Press({10, 10});
    EXPECT_TRUE(hint.IsActive());
    hand.Release();
    EXPECT_FALSE(hint.IsActive());
    hint.SetActive(true);
    hand.PressKey(Stage::Key::Up);
    EXPECT_FALSE(hint.IsActive());
}

TEST_F(MovementHelpersTest, ThereIsOnePlayerManager) {
    // No scene is open yet, so the call gives no player and logs an error instead of failing.
    EXPECT_FALSE(PlayerManager::GetPlayer());
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Please add a PlayerManager")));
    Open();
    PlayerManager::instance()->players = {&Controller()};
    // The second manager must remove its own component and leave the first one in place, with its
    // players.
    game.Load("[{name: Second, components: [PlayerManager]}]");
    game.Step();
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("More than one PlayerManager")));
    EXPECT_FALSE(game.Find("/Second").GetComponent<PlayerManager>());
    EXPECT_EQ(PlayerManager::GetPlayer().Get(), &Controller());
}

}  // namespace
}  // namespace Wendrake
