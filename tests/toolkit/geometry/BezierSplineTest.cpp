/*
 * Checks a spline of cubic curves: points by parameter, progress by length, and the editing of
 * control points. The tests share a path with one corner, made of two straight curves of lengths 9
 * and 3, so that a share of the parameter and a share of the length give different answers.
 */
#include <gmock/gmock.h>

#include "support/Game.h"
#include "support/Matchers.h"
#include "toolkit/geometry/BezierSpline.h"

namespace Helper::Bezier {
namespace {

using Stage::Vec3;
using Testing::Near;

class BezierSplineTest : public testing::Test {
protected:
    // The object stands at x = 10. Points on the path come back in world space and so carry that
    // shift, while control points stay local.
    BezierSpline& Load(std::string_view points) {
        game.Load(fmt::format(
            "[{{name: Path, position: [10, 0, 0], components: [{{BezierSpline: {{m_points: {}}}}}]}}]", points));
        return game.Find<BezierSpline>();
    }

    // Nine units along x, then three along z.
    BezierSpline& LoadCorner() {
        return Load("[[0, 0, 0], [3, 0, 0], [6, 0, 0], [9, 0, 0], [9, 0, 1], [9, 0, 2], [9, 0, 3]]");
    }

    Testing::Game game;
};

TEST_F(BezierSplineTest, GivesEachCurveAnEqualShareOfTheParameter) {
    const BezierSpline& spline = LoadCorner();
    EXPECT_THAT(spline.GetPoint(-1), Near(Vec3(10, 0, 0)));
    // Each of the two curves has half of the parameter, so 0.75 is the middle of the second: z =
    // 1.5, although 10.5 of the 12 units lie behind it.
    EXPECT_THAT(spline.GetPoint(0.75f), Near(Vec3(19, 0, 1.5f)));
    EXPECT_THAT(spline.GetPoint(2), Near(Vec3(19, 0, 3)));
    EXPECT_THAT(spline.GetVelocity(0.25f), Near(Vec3(9, 0, 0)));
    EXPECT_THAT(spline.GetDirection(1), Near(Vec3(0, 0, 1)));
    // The answer is a sampled point, 6 units along, and not the 2.4 units that a fifth of the
    // length would give.
    EXPECT_THAT(spline.GetPositionAtProgress(0.2f, 3), Near(Vec3(16, 0, 0)));
    EXPECT_THAT(spline.GetPositionAtProgress(7, 3), Near(Vec3(19, 0, 3)));
    EXPECT_THAT(spline.GetNearestPointOnCurve({19, 0, 9}, 3), Near(Vec3(19, 0, 2)));
}

TEST_F(BezierSplineTest, MeasuresProgressByLength) {
    const BezierSpline& spline = LoadCorner();
    // The path is 12 units long. The fourth point has its foot 2.75 up the second curve, so its
    // progress is (9 + 2.75) / 12.
    const std::tuple<Vec3, float, Vec3> cases[] = {
        {{10, 0, 0}, 0, {10, 0, 0}},        {{12, 5, -1}, 2 / 12.f, {12, 0, 0}},
        {{14, 0, 1}, 4 / 12.f, {14, 0, 0}}, {{20, 0, 2.75f}, 11.75f / 12, {19, 0, 2.75f}},
        {{19, 0, 8}, 1, {19, 0, 8}},
    };
    for (const auto& [point, progress, foot] : cases) {
        Vec3 nearest;
        EXPECT_NEAR(spline.GetProgress(point, 3, nearest), progress, 1e-4f);
        EXPECT_THAT(nearest, Near(foot));
    }
}

TEST_F(BezierSplineTest, DegenerateSplinesGiveZeroOrAnError) {
    BezierSpline& spline = Load("[[1, 1, 1], [1, 1, 1], [1, 1, 1], [1, 1, 1]]");
    // The length is zero here, so progress cannot come from a plain division by it.
    EXPECT_EQ(spline.GetProgress({5, 0, 5}, 2), 0);
    EXPECT_THROW(spline.GetProgress({}, 0), std::logic_error);
    EXPECT_EQ(spline.GetPositionAtProgress(0.5f, 0), Vec3());
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre("WTF"));

    spline.RemovePoint(0);
    EXPECT_THROW(spline.GetPoint(0), std::logic_error);
    EXPECT_THROW(spline.GetNearestPointOnCurve({}, 4), std::logic_error);
}

TEST_F(BezierSplineTest, HandlesFollowTheirAnchorAndItsMode) {
    BezierSpline& spline = LoadCorner();
    spline.SetControlPointMode(3, BezierControlPointMode::Aligned);
    // Aligned turns the handle opposite to handle 2 but keeps its own length of 1, hence 9 + 1 =
    // 10. Mirrored, set through handle 4, then pulls handle 2 to the same distance: 9 - 1 = 8.
    EXPECT_THAT(spline.GetControlPoint(4), Near(Vec3(10, 0, 0)));
    spline.SetControlPointMode(4, BezierControlPointMode::Mirrored);
    EXPECT_THAT(spline.GetControlPoint(2), Near(Vec3(8, 0, 0)));
    spline.SetControlPoint(3, {9, 1, 0});
    EXPECT_THAT(spline.GetControlPoint(4), Near(Vec3(10, 1, 0)));

    spline.AddCurve();
    EXPECT_EQ(spline.GetControlPointMode(9), BezierControlPointMode::Mirrored);
    EXPECT_THAT(spline.GetControlPoint(7), Near(Vec3(9, 0, 4)));
    spline.RemovePoint(3);
    // Removing an anchor takes its handles too, so the old point 6 moves down to index 3.
    EXPECT_THAT(spline.GetControlPoint(3), Near(Vec3(9, 0, 3)));
    spline.RemovePoint(6);
    EXPECT_THAT(spline.GetPoint(1), Near(Vec3(19, 0, 3)));
}

}  // namespace
}  // namespace Helper::Bezier
