/*
 * Loads the sample's figure templates and checks the finished rigs: how far they travel, where
 * their feet land, how gestures end, how hands and head reach goals, and how the skeleton is
 * drawn. The camera is loaded once as its own scene and each figure under its own name. Figures
 * start at the origin turned to head along positive x, so distances can be read off that axis. The
 * tests steer by animator parameters, body goals or match targets and then read bones, the root
 * transform or a picture.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonRenderer.h"
#include "support/Game.h"
#include "support/Matchers.h"
#include "support/Picture.h"

namespace {

using namespace Stage;
using Testing::Near;

// Hands the animator whatever a test has put in wanted, replacing all goals at each call. A
// default BodyGoals therefore lets go of everything.
class Puppeteer : public Component, public BodyGoalSetter {
public:
    void OnBodyGoals(BodyGoals& goals) override { goals = wanted; }
    BodyGoals wanted;
};

// The sample's figures, heading right under the sample's camera.
class FigureTest : public testing::Test {
protected:
    // Pitched down by 30 degrees, the camera looks at about (0, 1.3, 0): 20 units along its view
    // from y 11.3 and z -17.3. The origin is therefore in the middle of the picture from side to
    // side.
    FigureTest() {
        game.Load(
            "- {tag: MainCamera, position: [0, 11.3, -17.3], rotation: [30, 0, 0], components: [{Camera: "
            "{orthographicSize: 2}}]}",
            "View");
    }

    Animator& Load(const std::string& figure) {
        game.Load(fmt::format("- {{template: Figures/{}, rotation: [0, 90, 0], components: [{{Animator: "
                              "{{applyRootMotion: true}}}}]}}",
                              figure),
                  figure);
        // One frame runs first, so the animator is already in its start state when a test sets
        // parameters.
        game.Step();
        return game.Find<Animator>(figure);
    }

    Testing::Game game;
};

// Sixty frames are one second, so the distance covered equals the speed. The start is taken right
// after the change of speed, so there is no time allowed for easing into it.
TEST_F(FigureTest, FiguresOfAnySizeMoveAtExactlyTheirSpeed) {
    for (const char* figure : {"Traveller", "Child", "TallOne", "Rabbit"}) {
        Animator& animator = Load(figure);
        for (const float speed : {0.f, 0.1f, 1.3f, 2.f, 5.f, 9.f}) {
            animator.SetFloat("Speed", speed);
            const Vec3 start = animator.GetTransform().Position();
            game.Step(60);
            EXPECT_THAT(animator.GetTransform().Position() - start, Near(Vec3(speed, 0, 0))) << figure;
        }
    }
}

TEST_F(FigureTest, AFootStaysWhereItFallsAndIsHeardThen) {
    // Fine frames catch the moment of the fall closely; at normal frame length the foot would be
    // sampled well after it.
    constexpr float tick = 1.f / 240;
    Animator& animator = Load("Child");
    for (const float speed : {0.5f, 0.8f, 2.f, 5.f}) {
        animator.SetFloat("Speed", speed);
        for (const float sign : {-1.f, 1.f, -1.f, 1.f}) {
            // Waits for the opposite sign and then for the wanted one, so that the change itself
            // is caught and not the middle of a step already begun. Negative is the left foot and
            // positive the right. The limit of 500 ticks, about two seconds, keeps a curve that
            // never changes from hanging the loop.
            for (int ticks = 0; ticks < 500 && Sign(animator.Float("Footsteps")) != -sign; ++ticks) game.Step(1, tick);
            for (int ticks = 0; ticks < 500 && Sign(animator.Float("Footsteps")) != sign; ++ticks) game.Step(1, tick);
            const Ref<Transform> foot = animator.Bone(sign > 0 ? HumanBone::RightFoot : HumanBone::LeftFoot);
            const Vec3 fall = foot->Position();
            const float start = animator.CurrentState().normalizedTime;
            while (animator.CurrentState().normalizedTime < start + 0.15f) game.Step(1, tick);
            EXPECT_LT(fall.y, 0.09f) << speed;
            // For the next 0.15 of the cycle the body moves on while the planted foot may drift by
            // 0.035 at most.
            EXPECT_THAT(foot->Position(), Near(fall, 0.035f)) << speed;
        }
    }
}

TEST_F(FigureTest, EveryGestureEndsAndARestLastsUntilStandingUp) {
    Animator& animator = Load("Traveller");
    // Reads the current state anew at each call, so it can be asked again after every run.
    const auto isTagged = [&](std::string_view tag) { return animator.CurrentState().tagHash == NameHash(tag); };
    for (const char* gesture :
         {"PickUp", "Use", "Wave", "Throw", "Kick", "Cheer", "Cower", "Bow", "LookAround", "Roar"}) {
        // Each gesture's trigger has the same name as the state it leads to, which the check below
        // relies on.
        animator.SetTrigger(gesture);
        game.Run(0.25f);
        EXPECT_EQ(animator.CurrentState().nameHash, NameHash(gesture)) << gesture;
        game.Run(2.5f);
        EXPECT_TRUE(isTagged("Locomotion")) << gesture;
    }
    for (const char* rest : {"Sit", "Kneel", "Stoned"}) {
        animator.SetTrigger(rest);
        game.Run(6);
        // A rest is still held after a time in which every gesture above would have ended; only
        // the "Stand up" trigger ends it.
        EXPECT_TRUE(isTagged("Pause")) << rest;
        animator.SetTrigger("Stand up");
        game.Run(1);
        EXPECT_TRUE(isTagged("Locomotion")) << rest;
    }
}

TEST_F(FigureTest, ItTurnsOverWithItsHeadingAndStaysSquareToTheCamera) {
    Transform& root = Load("Traveller").GetTransform();
    const Transform& figure = game.Find("Traveller/Figure").GetTransform();
    // The order matters, because a heading close to the view axis keeps the side shown before. 3
    // and 178 point slightly right but stay at -1 after -60; 183 points slightly left but stays at
    // 1 after 120.
    const std::pair<float, float> headings[] = {{-60, -1}, {3, -1}, {178, -1}, {120, 1}, {183, 1}};
    for (const auto& [heading, side] : headings) {
        root.SetEulerAngles({0, heading, 0});
        game.Run(0.3f);
        EXPECT_THAT(figure.Right(), Near(Vec3(side, 0, 0))) << heading;
        // The figure leans with the camera's 30 degree pitch whichever way the root is turned.
        EXPECT_THAT(figure.Up(), Near(Euler(30, 0, 0) * Axis::up));
    }
}

TEST_F(FigureTest, HandsAndHeadFollowTheirGoalsAndLetGo) {
    Animator& animator = Load("Man");
    animator.GetTransform().SetEulerAngles({0, -90, 0});
    // Stops the animation so that the resting pose stays the same and can be compared at the end.
    // Goals are still applied at speed 0.
    animator.speed = 0;
    game.Run(0.3f);
    const Ref<Transform> hand = animator.Bone(HumanBone::RightHand);
    const Ref<Transform> head = animator.Bone(HumanBone::Head);
    const Ref<Transform> neck = animator.Bone(HumanBone::Neck);
    const Vec3 restingHand = hand->Position();
    const Vec3 restingGaze = head->Right();

    // A reference into the component, so each later change is what it hands over at the next step.
    BodyGoals& goals = animator.GetObject().AddComponent<Puppeteer>()->wanted;
    // Given in the neck's space, the target lies in front of the figure although it faces left
    // here.
    goals.rightHand = {neck->PointToWorld({0.3f, -0.3f, 0}), neck->Rotation(), 1, 1};
    goals.lookAtPoint = head->Position() + neck->DirectionToWorld({4, 2, 0});
    goals.lookAtWeight = 1;
    game.Step();
    EXPECT_THAT(hand->Position(), Near(goals.rightHand.position));
    EXPECT_THAT(hand->Up(), Near(neck->Up()));
    EXPECT_THAT(head->Right(), Near(Normalized(goals.lookAtPoint - head->Position())));

    // Far out of reach, so the arm can only point at it. The distance of 50 makes the offset
    // between neck and shoulder negligible, hence the small tolerance.
    goals.rightHand.position = neck->PointToWorld({50, 0, 0});
    game.Step();
    EXPECT_THAT(Normalized(hand->Position() - animator.Bone(HumanBone::RightUpperArm)->Position()),
                Near(neck->Right(), 0.01f));

    goals = {};
    game.Step();
    EXPECT_THAT(hand->Position(), Near(restingHand));
    EXPECT_THAT(head->Right(), Near(restingGaze));
}

// The hand is brought to the target by moving and turning the root during the given part of the
// state.
TEST_F(FigureTest, AMatchedHandMeetsItsTargetOnTimeAlongTheWeightedAxes) {
    Animator& animator = Load("Traveller");
    game.Run(1);
    animator.SetTrigger("Use");
    animator.Match({.position = {3, 9, 2},
                    .rotation = Euler(0, 60, 0),
                    .part = BodyPart::RightHand,
                    .positionWeight = {1, 0, 1},
                    .start = 0.1f,
                    .end = 0.39f});
    game.Step(5);
    // The window has not opened after five frames, so the root has not moved.
    EXPECT_THAT(animator.GetTransform().Position(), Near(Vec3(0)));
    game.Step(19);
    const Vec3 hand = animator.Bone(HumanBone::RightHand)->Position();
    EXPECT_THAT(Vec2(hand.x, hand.z), Near(Vec2(3, 2), 0.03f));
    // The target's height of 9 has weight 0 and must not lift the figure.
    EXPECT_EQ(animator.GetTransform().Position().y, 0);
    EXPECT_NEAR(animator.GetTransform().EulerAngles().y, 60, 0.1f);
}

TEST_F(FigureTest, TheScarfIsDrawnTrailingAndTakesItsSlotsColour) {
    constexpr Color vermilion{0.886f, 0.282f, 0.169f};
    // Bits 1 to 6 select slots 1 to 6.
    constexpr std::int64_t scarfSlots = 0b1111110;
    Animator& animator = Load("Traveller");
    // Runs on the spot, so the figure stays in the middle of the picture.
    animator.applyRootMotion = false;
    animator.SetFloat("Speed", 5);
    const auto redSpan = [&] {
        game.Run(0.3f);
        const Testing::Picture picture = Testing::Picture::Take();
        const Rect box = picture.BoxOf(vermilion);
        // An orthographic size of 2 shows 4 units from bottom to top, which gives the pixels per
        // unit. The result is the left and right end of the red area in units from the centre.
        const float unit = static_cast<float>(picture.Pixels().Height()) / 4;
        return (Vec2(box.Min().x, box.Max().x) - static_cast<float>(picture.Pixels().Width()) / 2) / unit;
    };
    // Heading right, the red reaches 1.7 to the left, behind the figure; turned round, the span is
    // mirrored.
    EXPECT_THAT(redSpan(), Near(Vec2(-1.7f, 0.65f), 0.2f));
    animator.GetTransform().SetEulerAngles({0, -90, 0});
    EXPECT_THAT(redSpan(), Near(Vec2(-0.65f, 1.7f), 0.2f));

    SkeletonRenderer& skeleton = game.Find<SkeletonRenderer>();
    // The slots stay hidden while the animation runs on, and the trailing side shrinks from 1.7 to
    // below 0.9.
    for (const std::size_t slot : skeleton.SlotsIn(scarfSlots)) skeleton.slots[slot].color.a = 0;
    EXPECT_LT(redSpan().y, 0.9f);
    skeleton.color = Colors::blue;
    EXPECT_EQ(Testing::Picture::Take().Count(vermilion), 0);
}

TEST(Skeleton, AMaskRepeatsEverySixtyFourSlots) {
    SkeletonRenderer skeleton;
    skeleton.slots.resize(70);
    // Slot 64 wraps round to bit 0. The smallest 64-bit integer has just bit 63 set, and its next
    // match, slot 127, lies beyond the 70 slots.
    EXPECT_THAT(skeleton.SlotsIn(1), testing::ElementsAre(0, 64));
    EXPECT_THAT(skeleton.SlotsIn(std::numeric_limits<std::int64_t>::min()), testing::ElementsAre(63));
}

}  // namespace
