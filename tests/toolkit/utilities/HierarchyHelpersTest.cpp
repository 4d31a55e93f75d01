/*
 * Tests helpers that search an object tree, collect components, shuffle, and do small sums. The
 * tree repeats the name Near at two depths and holds one active and one inactive Bead, so that
 * search order and the treatment of inactive objects can be told apart. The later tests need no
 * tree and check results against worked values.
 */
#include <gmock/gmock.h>

#include "support/Game.h"
#include "support/Matchers.h"
#include "toolkit/utilities/Collection.h"
#include "toolkit/utilities/ComponentExtensions.h"
#include "toolkit/utilities/GenericExtensions.h"
#include "toolkit/utilities/MathsExtentions.h"
#include "toolkit/utilities/TransformExtensions.h"

namespace Wendrake {
namespace {

class Bead : public CollectionItem {};
class Necklace : public Collection<Bead> {};

class HierarchyHelpers : public testing::Test {
protected:
    HierarchyHelpers() {
        game.Register<Bead, Necklace>();
        game.Load(R"(
            - name: Root
              components: [{Necklace: {items: [/Root/Near/Hidden, /Root/Far/Été]}}]
              children:
                - name: Far
                  children:
                    - {name: Été, components: [Bead]}
                    - {name: Near}
                - name: Near
                  children:
                    - {name: Seeker}
                    - {name: Hidden, active: false, components: [Bead]}
            - name: Alone
        )");
    }

    Testing::Game game;
};

TEST_F(HierarchyHelpers, TheNearestComponentIsInTheSmallestSubtree) {
    using ComponentExtensions::GetNearestComponent;
    // Seeker has no Bead, so the search widens to its parent, whose subtree holds Hidden. Being
    // inactive does not rule it out.
    EXPECT_EQ(GetNearestComponent<Bead>(game.Find("Seeker"))->Name(), "Hidden");
    // Both beads lie under Root, and the first in tree order wins.
    EXPECT_EQ(GetNearestComponent<Bead>(game.Find<Necklace>())->Name(), "Été");
    // The search does not spread to other root objects.
    EXPECT_FALSE(GetNearestComponent<Bead>(game.Find("Alone")));
}

TEST_F(HierarchyHelpers, FindsChildrenBeforeGrandchildren) {
    using TransformExtensions::FindRecursivly;
    const Stage::Transform& root = game.Find("Root").GetTransform();
    // A depth-first search would meet /Root/Far/Near first.
    EXPECT_EQ(FindRecursivly(root, "Near")->GetObject().Path(), "/Root/Near");
    // The third argument ignores case, for accented letters too.
    EXPECT_TRUE(FindRecursivly(root, "éTÉ", true));
    EXPECT_FALSE(FindRecursivly(root, "éTÉ"));
    EXPECT_FALSE(FindRecursivly(root, "Root"));
}

TEST_F(HierarchyHelpers, ACollectionKeepsTheAuthoredOrder) {
    const auto& items = game.Find<Necklace>().items;
    ASSERT_EQ(items.size(), 2u);
    // The authored list names Hidden first, against the order of the tree.
    EXPECT_EQ(items[0]->Name(), "Hidden");
}

TEST(GenericExtensions, ShufflesIntoEveryOrderWithoutTheSharedGenerator) {
    Testing::Game game;
    // Called ahead of the snapshot, so that whatever the first call does to the shared generator
    // is not put down to the shuffles.
    GenericExtensions::rng();
    const Stage::RandomGenerator shared = Stage::Random::Shared();
    std::map<std::string, int> orders;
    // Three letters have 3! = 6 orders; with a fair shuffle, the chance that 100 rounds miss one
    // is below one in ten million.
    for (int round = 0; round < 100; ++round) {
        std::string letters = "abc";
        GenericExtensions::Shuffle(letters);
        ++orders[letters];
    }
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(Stage::Random::Shared(), shared);
    EXPECT_THROW(GenericExtensions::GetRandom(std::vector<int>()), std::out_of_range);
}

TEST(MathsExtentions, RemapsTruncatesAndRotates) {
    // Values past the input range are not clamped: 15 is 1.5 times the range, giving 1 + 1.5 * 2 =
    // 4.
    EXPECT_FLOAT_EQ(MathsExtentions::Remap(15, 0, 10, 1, 3), 4);
    // An input range of no width would divide by zero; the lower output is given instead.
    EXPECT_FLOAT_EQ(MathsExtentions::Remap(5, 5, 5, 1, 3), 1);
    // Digits are cut towards zero; rounding would give -1.24.
    EXPECT_FLOAT_EQ(MathsExtentions::Truncate(-1.239f, 2), -1.23f);
    // The offset from the pivot is (0, 0, 2); a quarter turn about y makes it (2, 0, 0), and
    // adding the pivot gives (3, 0, 0).
    EXPECT_THAT(VectorUtility::RotateAroundPivot({1, 0, 2}, {1, 0, 0}, {0, 90, 0}),
                Testing::Near(Stage::Vec3(3, 0, 0)));
}

}  // namespace
}  // namespace Wendrake
