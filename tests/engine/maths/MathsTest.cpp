/*
 * Pins down the conventions of the maths functions: the direction and order of rotations, the
 * results for degenerate input, the shape of curves and the repeatability of random numbers.
 */
#include <set>

#include "support/Game.h"
#include "support/Matchers.h"

namespace {

using namespace Stage;
using Testing::Near;

TEST(Maths, RotationsAreLeftHandedAndApplyZThenXThenY) {
    EXPECT_THAT(Euler(0, 90, 0) * Axis::forward, Near(Axis::right));
    EXPECT_THAT(Euler(90, 0, 0) * Axis::forward, Near(-Axis::up));
    // Traced: Z turns right to up, X turns up to forward, Y turns forward to right. Another order
    // would end on another axis.
    EXPECT_THAT(Euler(90, 90, 90) * Axis::right, Near(Axis::right));
    EXPECT_THAT(EulerAngles(LookRotation({1, 0, -1})), Near(Vec3(0, 135, 0)));
    // Opposite directions have no single axis to turn about, so a plain cross product would be
    // zero here.
    EXPECT_THAT(FromToRotation(Axis::up, -Axis::up) * Axis::up, Near(-Axis::up));
    // Halfway from 350 to 10 degrees is 0 by the short way round, not 180.
    EXPECT_NEAR(Angle(Lerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f), Quat()), 0, 0.01);
}

TEST(Maths, EulerAnglesGiveTheSameRotationBack) {
    for (const Vec3& angles :
         {Vec3(30, 200, -45), Vec3(-80, 10, 170), Vec3(90, 40, 25), Vec3(-90, 40, 25), Vec3(120, 0, 0)}) {
        // Rotations are compared, not angles: at a pitch of 90 or beyond, other angles can
        // describe the same rotation.
        EXPECT_NEAR(Angle(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0, 0.1) << testing::PrintToString(angles);
    }
}

TEST(Maths, DegenerateInputGivesNoNaN) {
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(InverseLerp(2, 2, 2), 0);
    EXPECT_EQ(Progress(0, 0), 1);
    EXPECT_EQ(Lerp(1, 2, std::nanf("")), 1);
    EXPECT_EQ(ToInt(infinity), std::numeric_limits<int>::max());
    EXPECT_THAT(LookRotation(Axis::up) * Axis::forward, Near(Axis::up));
    // Halves go to the even neighbour.
    EXPECT_THAT((std::array{RoundToInt(0.5f), RoundToInt(1.5f), RoundToInt(-2.5f)}), testing::ElementsAre(0, 2, -2));
}

TEST(Maths, CurvesFollowTheirSlopesAndHoldTheirEnds) {
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    // 3t² - 2t³ at 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(Curve::Linear().Evaluate(-1), 0);
    EXPECT_EQ(Curve::Linear().Evaluate(infinity), 1);

    const Curve plateau = Curve::SmoothThrough({{0, 0}, {0.1f, 1}, {1, 1.1f}, {2, 0}});
    // The steep rise to 1 must not carry the curve above its highest key, 1.1.
    for (float time = 0; time < 2; time += 0.01f) EXPECT_LE(plateau.Evaluate(time), 1.1f + 1e-6f);
}

TEST(Maths, RandomNumbersFollowTheSeedAndTheSavedState) {
    const auto firstDraw = [](std::uint64_t seed) {
        const Testing::Game game(seed);
        return Random::Value();
    };
    EXPECT_EQ(firstDraw(7), firstDraw(7));
    EXPECT_NE(firstDraw(7), firstDraw(8));

    RandomGenerator generator(1);
    RandomGenerator saved = generator;
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) {
        // The upper end is left out: Range(-1, 2) draws -1, 0 or 1.
        const int number = generator.Range(-1, 2);
        EXPECT_EQ(saved.Range(-1, 2), number);
        drawn.insert(number);
    }
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
}

}  // namespace
