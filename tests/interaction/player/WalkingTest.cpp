/*
 * Checks the player's walk from the tap to the standstill: speed, arrival, turning, locks,
 * obstacles, step sounds and the effect of fear. Touches go through the hand and controller, while
 * other tests give the motor a destination directly, with or without a callback for the arrival.
 * Both ways end in Motor().atDestination, which is set when the walk is over. Distances are in
 * world units and times in game seconds.
 */
#include "Meadow.h"
#include "engine/audio/AudioSource.h"
#include "engine/machines/Globals.h"
#include "engine/navigation/NavAgent.h"
#include "world/states/StateCollections.h"

namespace Wendrake {
namespace {

using Stage::Vec3;
using Testing::Near;

class WalkingTest : public Testing::Meadow {};

TEST_F(WalkingTest, GoesWhereTheGroundIsTappedAndSlowsToAStandWithoutOvershooting) {
    Open();
    // Ahead, straight back, at the viewer, and two short hops that begin by facing the wrong way.
    for (const Vec3& place : {Vec3(8, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -7), Vec3(2, 0, -7), Vec3(1.2f, 0, -7.4f)}) {
        SCOPED_TRACE(testing::PrintToString(place));
        // Time allowed grows with the way to go. From the origin to (8, 0, 1) it is about 8.06,
        // which gives 1.3 + 2.02, or some 3.3 seconds.
        const float allowance = 1.3f + Stage::Distance(PositionOf(), place) / 4;
        hand.Tap(OnScreen(place));

        float lastStep = 0, nearest = Stage::infinity, strayed = 0;
        Vec3 before = PositionOf();
        // RunUntil calls this as its condition, and it gathers the measurements on the way. It
        // returns before measuring once the player has arrived, so lastStep keeps the length of
        // the last step still under way.
        const auto hasArrived = [&] {
            if (Motor().atDestination) return true;
            // The exchange hands back the old position and stores the new one in before, so the
            // next two lines already measure from the new place.
            lastStep = Stage::Distance(std::exchange(before, PositionOf()), PositionOf());
            nearest = std::min(nearest, Stage::Distance(before, place));
            // How far the player has moved away again from its closest approach. If it came within
            // 0.2 and is now at 0.45, it has strayed 0.25, which still passes.
            strayed = std::max(strayed, Stage::Distance(before, place) - nearest);
            return false;
        };
        EXPECT_TRUE(game.RunUntil(hasArrived, allowance));
        // Divided by the frame time, the step becomes a speed, which must be under 1 unit a second
        // at the end.
        EXPECT_LT(lastStep / Testing::frameTime, 1);
        EXPECT_LT(strayed, 0.3f);

        const Vec3 rest = PositionOf();
        EXPECT_THAT(rest, Near(place, 0.25f));
        game.Run(2);
        EXPECT_THAT(PositionOf(), Near(rest));
    }
}

TEST_F(WalkingTest, FollowsAHeldFingerAsTheCameraMovesAndStaysOnThePage) {
    Open();
    hand.Press(OnScreen({5, 0, 0}));
    game.Run(3);
    // The finger stays at one point of the screen, where x 5 was at first. Getting beyond 9 shows
    // that the goal is worked out anew as the camera moves along.
    EXPECT_GT(PositionOf().x, 9);
    hand.MoveTo({640, 700});  // the sky
    game.Run(2);
    hand.Release();
    game.Run(2);
    // A finger in the sky points beyond the page, so the player should end at its far rim, near z
    // 2.3.
    EXPECT_NEAR(PositionOf().z, 2.3f, 0.4f);
}

TEST_F(WalkingTest, IgnoresTouchesWhileLockedPausedOrMovedByAScript) {
    Open();
    const auto walksOnTouch = [&] {
        const Vec3 before = PositionOf();
        hand.Press(OnScreen(before + Vec3(3, 0, 0)));
        game.Run(0.5f);
        const bool walked = !Stage::Same(PositionOf(), before);
        hand.Release();
        // The three seconds let the walk end, so the next call starts from rest. They also use up
        // the override timer of 1 set below, which is why the last call walks again.
        game.Run(3);
        return walked;
    };
    // Locked twice but unlocked once: locks must not add up, or the final touch would be ignored.
    Controller().TogglePlayerInteractivity(false);
    Controller().TogglePlayerInteractivity(false);
    EXPECT_FALSE(walksOnTouch());
    Controller().TogglePlayerInteractivity(true);
    Stage::Globals::Set("Paused", true);
    EXPECT_FALSE(walksOnTouch());
    Stage::Globals::Set("Paused", false);
    Motor().positionOverridenTimer = 1;
    EXPECT_FALSE(walksOnTouch());
    EXPECT_TRUE(walksOnTouch());
}

TEST_F(WalkingTest, StopsACoupleOfPacesOnWhenLockedOrTapped) {
    Open();
    Controller().ForceKeepItem(false);
    // The tap on the player comes first and the lock second, since touches are ignored once it is
    // locked and nothing here unlocks it.
    for (const bool locks : {false, true}) {
        Motor().SetDestination(Vec3(19, 0, 0));
        game.Run(1);
        const float x = PositionOf().x;
        locks ? Controller().TogglePlayerInteractivity(false) : hand.Tap(OnScreen(PositionOf() + Stage::Axis::up));
        game.Run(3);
        // The player does not halt on the spot but comes to rest about 2 units further on.
        EXPECT_NEAR(PositionOf().x, x + 2, 0.3f);
    }
}

TEST_F(WalkingTest, ArrivesOnceItHasTurnedIntoItsPoseAndMayWalkOnFromThere) {
    Open();
    CharacterMotor& motor = Motor();
    std::vector<std::string> arrivals;
    // Replaced by the next destination before time has run, so its callback must not be heard.
    motor.SetDestination(Vec3(1, 0, 0), {&motor, [&] { arrivals.push_back("replaced"); }});
    const auto atThePose = [&] {
        arrivals.push_back("pose");
        // A turn of -90 degrees about the vertical points forward to the left. Reaching the place
        // is not enough; the callback has to wait until this turn is done, to within 10 degrees.
        EXPECT_LT(Stage::Angle(motor.GetTransform().Forward(), -Stage::Axis::right), 10);
        // A new destination is set from within the arrival callback. Clearing up after the
        // callback must not wipe it out, or "onwards" would never be added.
        motor.SetDestination(Vec3(0, 0, -3), {&motor, [&] { arrivals.push_back("onwards"); }});
    };
    motor.SetPositionAndRotationDestination(Stage::PoseMatrix({4, 0, 0}, Stage::Euler(0, -90, 0)), {&motor, atThePose});
    game.Run(8);
    EXPECT_THAT(arrivals, testing::ElementsAre("pose", "onwards"));
    EXPECT_THAT(PositionOf(), Near(Vec3(0, 0, -3), 0.25f));
}

TEST_F(WalkingTest, StandsUpToWalk) {
    Open();
    Figure().SetTrigger("Kneel");
    game.Run(0.3f);
    // The goal is where the player already is, so the order has nothing to do but raise the figure
    // from its knees.
    Motor().SetDestination(PositionOf());
    game.Run(1);
    EXPECT_EQ(Figure().CurrentState().tagHash, Stage::NameHash("Locomotion"));
    EXPECT_FALSE(Figure().Bool("Stand up"));
}

TEST_F(WalkingTest, FindsHowNearItCanGet) {
    Open(R"(
        - {name: Wall, position: [5, 0, 0], components: [NavObstacle: {size: [1, 2, 40]}]})");
    Vec3 closest;
    EXPECT_TRUE(Motor().FindPathTo({-3, 0, 0}, closest));
    EXPECT_THAT(closest, Near(Vec3(-3, 0, 0), 0.1f));
    // The wall is 1 thick around x 5, so its near face is at 4.5, and the player's centre has to
    // stop a little before that. Being 40 long, it leaves no way round, yet the call returns true
    // with the nearest place it can reach. A goal off the mesh gives false.
    EXPECT_TRUE(Motor().FindPathTo({10, 0, 0}, closest));
    EXPECT_NEAR(closest.x, 4, 0.4f);
    EXPECT_FALSE(Motor().FindPathTo({0, 0, 50}, closest));
    EXPECT_NEAR(Controller().GetNearestNavmeshPos({0, 0, 50}).z, 2.3f, 0.4f);
}

TEST_F(WalkingTest, StepsSoundLikeTheGroundAndAnAreaWithoutClipsIsSilent) {
    Open(R"(
        - {name: Rug, layer: Wood, position: [10, 0.02, 0], components: [BoxCollider: {size: [10, 0.02, 10]}]})",
         R"(children: [{name: Feet, components: [Footsteps: {areas: [
                {name: Grass, clips: [Sounds/Steps/grass-1]}, {name: Wood}]}]}])");
    Footsteps& feet = game.Find<Footsteps>();
    const Stage::AudioSource& source = *Motor().footstepSource;
    int stepsOnWood = 0, leftGrass = 0;
    feet.areas[0].OnExitArea.Join(&feet, [&] { ++leftGrass; });
    feet.areas[1].OnFootstep.Join(&feet, [&] { ++stepsOnWood; });

    // The rug reaches from x 5 to 15. This walk starts on grass, which must be heard within a
    // second, and ends on wood.
    Motor().SetDestination(Vec3(7, 0, 0));
    EXPECT_TRUE(game.RunUntil([&] { return source.IsPlaying(); }, 1));
    game.Run(4);
    // The steps from 5 to 7 were on wood too, so the count starts again. The next 7 units stay on
    // the rug and must be silent, though OnFootstep is still sent for each step.
    stepsOnWood = 0;
    Motor().SetDestination(Vec3(14, 0, 0));
    EXPECT_FALSE(game.RunUntil([&] { return source.IsPlaying(); }, 4));
    EXPECT_THAT(stepsOnWood, testing::AllOf(testing::Ge(4), testing::Le(12)));
    EXPECT_EQ(leftGrass, 1);
}

TEST_F(WalkingTest, FearShowsInThePostureAndCanSlowTheWalk) {
    Open(R"(
        - components:
            - EmotionEventCollection: {hash: !hash Fear, items: [CharacterSpeedEmotionEvent: {motor: /Player, to: 0.5}]})");
    const Stage::NavAgent& agent = game.Find<Stage::NavAgent>("/Player");
    // Read before the fear is set, because agent is a live reference whose speed changes below.
    const float fullSpeed = agent.speed;
    EmotionCollection::instance()->SetStateValue(Stage::NameHash("Fear"), 50);
    EXPECT_FLOAT_EQ(Figure().Float("Fear"), 0.5f);
    // Fear of 50 is half of its scale, so the factor lies halfway between 1 and 0.5, at 0.75.
    // Changing the speed level afterwards must not lift the slowdown.
    EXPECT_FLOAT_EQ(agent.speed, fullSpeed * 0.75f);
    Motor().SetSpeedLevel(7);
    EXPECT_FLOAT_EQ(agent.speed, fullSpeed * 0.75f);
}

}  // namespace
}  // namespace Wendrake
