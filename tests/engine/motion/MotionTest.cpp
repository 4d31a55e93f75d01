/*
 * Lets a leaf follow a named path and a bird flee to a perch in small loaded scenes, and checks
 * place and state after exact numbers of frames or seconds.
 */
#include "engine/motion/Bird.h"
#include "engine/motion/NamedPath.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace {

using namespace Stage;
using Testing::Near;

TEST(NamedPath, CarriesAnObjectThroughItsPointsWithEasing) {
    Testing::Game game;
    game.Load(R"(
        - name: Way
          position: [0, 1, 0]
          components: [{NamedPath: {pathName: Bend, points: [[0, 0, 0], [4, 0, 0], [4, 0, 0], [4, 0, 4]]}}]
        - name: Leaf
    )");
    Transform& leaf = game.Find("Leaf").GetTransform();
    const Ref<NamedPath> path = NamedPath::Find("Bend");
    const SequenceHandle move = path->StartSequence(MoveAlongPath(&leaf, path, 2, EaseInOutSine));

    EXPECT_THAT(leaf.Position(), Near(Vec3(0, 1, 0)));
    // 30 frames are a quarter of the 2 seconds, and the easing gives (1 - cos 45°) / 2 = 0.1464 of
    // the way.
    game.Step(30);
    EXPECT_THAT(leaf.Position(), Near(path->PointAt(0.1464f), 0.01f));
    game.Step(30);
    // Half the time is half the way, which is the corner; the doubled point there must not upset
    // it.
    EXPECT_THAT(leaf.Position(), Near(Vec3(4, 1, 0), 0.01f));
    // Two frames more than the 60 that remain, so the sequence has surely ended.
    game.Step(62);
    EXPECT_THAT(leaf.Position(), Near(Vec3(4, 1, 4)));
    EXPECT_FALSE(move.IsRunning());

    // A duration of zero must end at the last point at once, without a step.
    path->StartSequence(MoveAlongPath(&leaf, path, 0, EaseInOutSine));
    EXPECT_THAT(leaf.Position(), Near(Vec3(4, 1, 4)));
    EXPECT_THROW(NamedPath::Find("Elsewhere"), std::runtime_error);
}

TEST(Bird, FleesFromThePlayerToAFreePerchAndLeavesItWhenRested) {
    Testing::Game game;
    game.Load(R"(
        - {name: Player, tag: Player, position: [-2, 0, 0]}
        - {name: Branch, position: [6, 3, 0]}
        - {name: Post, position: [-6, 2, 0]}
        - {name: Sitter, position: [-6, 2, 0], components: [{Bird: {restTime: 100}}]}
        - name: Finch
          components: [{Bird: {perches: [/Post, /Branch], restTime: 5}}]
          children: [{name: Ears, components: [{CustomScareBird: {distance: 1}}]}]
    )");
    Bird& finch = game.Find<Bird>("Finch");
    game.Run(1);
    EXPECT_FALSE(finch.IsFlying());

    // The player is now 1 away, the distance given to the scare component.
    game.Find("Player").GetTransform().SetPosition({-1, 0, 0});
    game.Run(1);
    EXPECT_GT(finch.GetTransform().Position().y, 3);
    ASSERT_TRUE(game.RunUntil([&] { return !finch.IsFlying(); }));
    // Post comes first in the list but Sitter is on it, so Branch is taken.
    EXPECT_THAT(finch.GetTransform().Position(), Near(Vec3(6, 3, 0)));

    // The rest of 5 seconds counts from the landing: 4.9 is too short, 5.1 is enough.
    game.Run(4.9f);
    EXPECT_FALSE(finch.IsFlying());
    game.Run(0.2f);
    EXPECT_TRUE(finch.IsFlying());
}

}  // namespace
