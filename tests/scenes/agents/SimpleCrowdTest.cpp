/*
 * Builds a crowd from one template and checks its size, spacing, random motion and bounds, and how
 * it reacts to the player, the camera and being moved. LoadCrowd runs two frames so that the
 * members exist as children of Crowd, and Points reads their ground positions in child order. Some
 * tests change the crowd's fields after loading, which alters how the members move but not how
 * many there are.
 */
#include "engine/maths/Ground.h"
#include "engine/physics/RigidBody.h"
#include "scenes/agents/SimpleCrowd.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace Wendrake {
namespace {

using Stage::Vec2;
using Stage::Vec3;
using Testing::Near;

struct SimpleCrowdTest : testing::Test {
    SimpleCrowd& LoadCrowd(std::string_view fields) {
        // The camera is 20 up and tilted by 30 degrees, so it looks at the ground 20 / tan 30 =
        // 34.6 ahead, close to the crowd's centre. The player starts at z = 50, too far off to
        // disturb the members.
        game.Load(fmt::format(R"(
            - {{name: Camera, position: [0, 20, -35], rotation: [30, 0, 0], components: [Camera, GameCamera: {{player: /Eye}}]}}
            - {{name: Eye}}
            - {{name: Player, position: [0, 0, 50], components: [RigidBody: {{useGravity: false}}]}}
            - {{name: Member, position: [0, 0, 90], scale: [2, 3, 4]}}
            - name: Ground
              components: [BoxCollider: {{center: [0, -0.5, 0], size: [20, 1, 20]}}, NavSurface]
            - name: Crowd
              rotation: [0, 30, 0]
              components: [SimpleCrowd: {{crowdTemplates: [/Member], player: /Player, {}}}])",
                              fields));
        game.Step(2);
        return game.Find<SimpleCrowd>();
    }

    std::vector<Vec2> Points() const {
        std::vector<Vec2> points;
        for (const auto* member : Place("Crowd").Children()) points.push_back(Stage::GroundPoint(member->Position()));
        return points;
    }
    Stage::Transform& Place(std::string_view name) const { return game.Find(name).GetTransform(); }

    Testing::Game game;
};

TEST_F(SimpleCrowdTest, AreaAndDensityGiveTheCount) {
    // A size of 5 * 4 at density 3 gives 6, which fits area * density / 10. At density 1 the same
    // rule gives 31.4 for radius 10, cut to 31, and 0.31 for radius 1, cut to 0.
    for (const auto& [fields, count] : {std::pair{"crowdRadius: 10", 31},
                                        {"crowdShape: Rectangle, crowdSize: [5, 4], density: 3", 6},
                                        {"crowdRadius: 1, randomChanceTurn: 1", 0},
                                        {"density: -4", 0}}) {
        game.Restart();
        LoadCrowd(fields);
        EXPECT_EQ(Place("Crowd").ChildCount(), count) << fields;
    }
}

TEST_F(SimpleCrowdTest, EachStepsAwayFromAllThoseAfterItWithinReach) {
    SimpleCrowd& crowd = LoadCrowd("crowdRadius: 9, density: 12, randomMove: 0");
    // The far wider radius keeps the edge from turning anyone back, which would add to the steps
    // measured.
    crowd.crowdRadius = 100;
    for (const float reach : {0.f, 0.3f, 1.f, 4.f}) {
        crowd.distBetweenMembers = reach;
        const std::vector<Vec2> before = Points();
        game.Step();
        const std::vector<Vec2> after = Points();
        for (std::size_t i = 0; i < before.size(); ++i) {
            Vec2 sum;
            // Only later members count, so the last one stands still. When the crowd is moved from
            // first to last, those later ones are still where the frame found them, which is why
            // the positions in `before` are enough to predict every step.
            for (std::size_t j = i + 1; j < before.size(); ++j) {
                if (Stage::Distance(before[i], before[j]) <= reach) sum += Stage::Normalized(before[i] - before[j]);
            }
            // The sum gives only the direction: the speed is 1 however many members push, and 0
            // when none is within reach.
            ASSERT_THAT((after[i] - before[i]) / Testing::frameTime, Near(Stage::Normalized(sum), 0.01f)) << reach;
        }
    }
}

// Left alone, a member takes a fresh way at `randomMove` every frame, whatever way it took the frame before.
TEST_F(SimpleCrowdTest, AMemberLeftAloneJittersAtItsRandomPace) {
    LoadCrowd("crowdRadius: 6, density: 1, distBetweenMembers: 0, randomMove: 0.5").crowdRadius = 100;
    constexpr int frames = 600;
    std::vector<Vec2> last = Points(), step(last.size());
    int turns = 0, reversals = 0;
    for (int frame = 0; frame < frames; ++frame) {
        game.Step();
        const std::vector<Vec2> points = Points();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec2 now = points[i] - last[i];
            ASSERT_NEAR(Stage::Length(now), 0.5f * Testing::frameTime, 1e-4f) << i;
            if (frame > 0) {
                const float cosine = Stage::Dot(Stage::Normalized(now), Stage::Normalized(step[i]));
                turns += cosine < 0.5f;
                reversals += cosine < -0.5f;
            }
            step[i] = now;
        }
        last = points;
    }
    // A uniform way turns by more than 60 degrees two times in three, and back by more than 120 one time in three.
    const int pairs = (frames - 1) * static_cast<int>(last.size());
    // Radius 6 at density 1 gives 11 members, hence 599 * 11 = 6589 pairs, enough to keep chance
    // well inside the margin.
    EXPECT_NEAR(turns / double(pairs), 2 / 3., 0.05);
    EXPECT_NEAR(reversals / double(pairs), 1 / 3., 0.05);
}

TEST_F(SimpleCrowdTest, MembersComeBackInsideAndMakeWayForThePlayer) {
    SimpleCrowd& crowd = LoadCrowd("crowdShape: Rectangle, crowdSize: [9, 7], density: 3, distBetweenMembers: 0.2");
    // Members can now lie outside the smaller rectangle and have to return. crowdSize counts from
    // the centre, so x may reach 6 either way along the crowd's own, turned axes.
    crowd.crowdSize = {6, 4};
    Place("Player").SetPosition(Vec3(0));
    game.Run(5);
    for (const auto* member : Place("Crowd").Children()) {
        EXPECT_LT(std::abs(member->LocalPosition().x), 6.1);
        EXPECT_LT(std::abs(member->LocalPosition().z), 4.1);
        EXPECT_GT(Stage::Length(member->LocalPosition()), 1.9);
    }
}

TEST_F(SimpleCrowdTest, ItPushesThePlayerAndTurnsOnlyWhileInView) {
    LoadCrowd("repelPower: 1, randomChanceTurn: 1, crowdRadius: 4");
    const auto& body = game.Find<Stage::RigidBody>();
    const Vec3 scale = Place("Crowd/Member").LocalScale();
    game.Step();
    // With randomChanceTurn at 1 a member turns every frame, and a turn mirrors its x scale; a
    // second frame would undo it.
    EXPECT_THAT(Place("Crowd/Member").LocalScale(), Near(scale * Vec3(-1, 1, 1)));

    // The view follows the eye and leaves the crowd behind. The player steps in only after that,
    // or it would be pushed at once.
    Place("Eye").SetPosition({200, 0, 0});
    game.Run(2);
    Place("Player").SetPosition({1, 0, 0});
    const std::vector<Vec2> frozen = Points();
    game.Run(1);
    EXPECT_EQ(Points(), frozen);
    EXPECT_EQ(body.Velocity(), Vec3(0));

    Place("Eye").SetPosition(Vec3(0));
    game.Run(2);
    EXPECT_GT(body.Velocity().x, 1);
}

TEST_F(SimpleCrowdTest, MovedItTakesItsMembersAndSettlesOverTheGround) {
    SimpleCrowd& crowd = LoadCrowd("randomMove: 0, distBetweenMembers: 0");
    const Vec2 first = Points().front();
    crowd.SetPosition({40, 5, 0});
    EXPECT_THAT(Place("Crowd").Position(), Near(Vec3(40, 5, 0)));
    // No frame runs between the two moves, so the crowd never settles at x = 40, where there is no
    // ground. Together they shift it by (2, 1) on the plane, and the height of 5 gives way to 1
    // above the ground.
    crowd.Translate({-38, 0, 1});
    game.Step();
    EXPECT_THAT(Place("Crowd/Member").Position(), Near(Stage::AtHeight(first + Vec2(2, 1), 1), 0.05f));
}

}  // namespace
}  // namespace Wendrake
