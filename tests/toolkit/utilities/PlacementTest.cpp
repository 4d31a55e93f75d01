/*
 * Checks components that place objects: one that follows a target, one that creates copies of a
 * template, and one that changes its parent. The follower is compared by position and forward
 * direction after its target has been destroyed, the other two by the tree's children right after
 * the load.
 */
#include "support/Game.h"
#include "support/Matchers.h"
#include "toolkit/utilities/Placement.h"

namespace Wendrake {
namespace {

using Stage::Vec3;
using Testing::Near;

TEST(PlacementTest, AFollowerTakesTheChosenAxesAndOffsetsAlongItsTargets) {
    // Kite's yaw of 90 turns forward to +x and right to -z, so an offset of [0, 0, 1] gives x = 11
    // and one of [1, 0, 0] gives z = -1. The offset rotation counts on the followed axis alone: 90
    // + 10 = 100, and the pitch of 40 is dropped. With a lerpSpeed of 30 one step goes half way,
    // from 0 to 5 and from 2 to 11.
    const struct {
        std::string fields;
        Vec3 position;
        float yaw;
    } cases[] = {
        {"offsetPosition: [0, 0, 1]", {11, 20, 30}, 0},
        {"followYAxis: false, followRotationY: true, offsetRotation: [40, 10, 0]", {10, 2, 30}, 100},
        {"followXAxis: false, followYAxis: false, followZAxis: false, offsetPosition: [1, 0, 0]", {0, 2, -1}, 0},
        {"lerpSpeed: 30, followRotationY: true", {5, 11, 15}, 45},
    };
    for (const auto& [fields, position, yaw] : cases) {
        Testing::Game game;
        game.Load(fmt::format(R"(
            - {{name: Kite, position: [10, 20, 30], rotation: [0, 90, 0]}}
            - {{name: Tail, position: [0, 2, 0], components: [FollowObject: {{objectToFollow: /Kite, {}}}]}}
        )",
                              fields));
        game.Step();
        // The second step runs without a target and must leave the tail where the first one put
        // it.
        Stage::DestroyNow(&game.Find("Kite"));
        game.Step();
        const Stage::Transform& tail = game.Find("Tail").GetTransform();
        EXPECT_THAT(tail.Position(), Near(position)) << fields;
        EXPECT_THAT(tail.Forward(), Near(Stage::Euler(0, yaw, 0) * Stage::Axis::forward)) << fields;
    }
}

TEST(PlacementTest, ObjectsAreCopiedAndReparentedWhenCreated) {
    Testing::Game game;
    game.WriteContent("Templates/Pear.yaml", "{position: [1, 1, 1], scale: [2, 2, 2]}");
    game.Load(R"(
        - {name: Tree, position: [5, 0, 0], components: [InstantiateObject: {prefab: !template Pear, instances: 2}]}
        - {name: Nest, position: [1, 4, 0], components: [SetParentOnAwake: {parent: /Tree}]}
    )");
    const Stage::Transform& tree = game.Find("Tree").GetTransform();
    ASSERT_EQ(tree.ChildCount(), 3);
    EXPECT_FALSE(tree.Child(1).GetObject().IsActive());
    // Equal matrices mean an identity local transform: the template's own position and scale are
    // not kept.
    EXPECT_EQ(tree.Child(1).Matrix(), tree.Matrix());
    // Reparenting keeps the world position, though Tree stands at x = 5.
    EXPECT_THAT(tree.Child(2).Position(), Near(Vec3(1, 4, 0)));
}

}  // namespace
}  // namespace Wendrake
