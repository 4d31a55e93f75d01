/*
 * Checks polygon triangulation, rectangle overlap and convex hulls on shapes whose answers can be
 * worked out by hand. For CompositeShape, outlines are built by Outline and Box, and CoveredArea
 * sums the resulting triangles, so a test compares one area and does not depend on how the shape
 * was cut up. A seeded random test adds many layouts of holes to the chosen cases.
 */
#include <gmock/gmock.h>

#include "engine/maths/Random.h"
#include "toolkit/geometry/CompositeShape.h"
#include "toolkit/geometry/Jarvis.h"
#include "toolkit/geometry/Maths2D.h"

namespace Corvel::Geometry {
namespace {

using Stage::Vec2;
using Points = std::vector<Vec2>;
using Wendrake::Jarvis::GetConvexHull;

// The plane's y becomes z, since the shapes lie flat on the ground.
Shape Outline(const Points& points) {
    Shape shape;
    for (Vec2 point : points) shape.points.emplace_back(point.x, 0, point.y);
    return shape;
}

Shape Box(float left, float bottom, float right, float top) {
    return Outline({{left, bottom}, {left, top}, {right, top}, {right, bottom}});
}

// Also checks that every triangle faces up, so that overlapping ones cannot cancel out.
float CoveredArea(std::vector<Shape> shapes) {
    CompositeShape composite(std::move(shapes));
    composite.Process();
    const auto corner = [&](size_t i) {
        const Stage::Vec3 vertex = composite.vertices.at(composite.triangles.at(i));
        return Vec2(vertex.x, vertex.z);
    };
    float area = 0;
    for (size_t i = 0; i < composite.triangles.size(); i += 3) {
        // IsLeft gives twice the signed area, negative for a clockwise turn: (0, 0), (0, 1), (1,
        // 0) gives -1, hence an area of 0.5.
        const float clockwiseArea = -Maths2D::IsLeft(corner(i), corner(i + 1), corner(i + 2)) / 2;
        EXPECT_GT(clockwiseArea, 0);
        area += clockwiseArea;
    }
    return area;
}

TEST(CompositeShape, CoversSolidsButNotTheirHolesInEitherWinding) {
    const Shape bowTie = Outline({{20, 0}, {22, 2}, {22, 0}, {20, 2}});
    // The concave outline is a square of 16 less a notch of 4 * 3 / 2 = 6. The island is 16 less a
    // pond of 4, inside a ring of 100 - 36. Of the two crossing holes just the 2 by 2 one is cut:
    // 100 - 4 = 96.
    const std::tuple<const char*, std::vector<Shape>, float> cases[] = {
        {"concave", {Outline({{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}})}, 10},
        {"ring", {Box(2, 2, 8, 8), Box(0, 0, 10, 10)}, 64},
        {"island with a pond", {Box(0, 0, 10, 10), Box(4, 4, 6, 6), Box(2, 2, 8, 8), Box(3, 3, 7, 7)}, 64 + 12},
        {"crossing holes", {Box(0, 0, 10, 10), Box(1, 1, 4, 4), Box(3, 3, 5, 5)}, 96},
        {"invalid outlines", {bowTie, Outline({{0, 0}, {1, 1}}), Outline({}), Box(0, 0, 1, 2)}, 2},
    };
    // The shapes are copied out of the const table because the loop reverses them in place.
    for (auto [name, shapes, area] : cases) {
        EXPECT_FLOAT_EQ(CoveredArea(shapes), area) << name;
        for (Shape& shape : shapes) std::ranges::reverse(shape.points);
        EXPECT_FLOAT_EQ(CoveredArea(shapes), area) << name << ", reversed";
    }
}

// Traced sprites give outlines on a grid, where bridges run along edges and through corners.
TEST(CompositeShape, BridgesManyHolesThatLineUp) {
    constexpr int cells = 4;
    Stage::RandomGenerator random(7);
    for (int round = 0; round < 300; ++round) {
        std::vector<Shape> shapes = {Box(0, 0, cells * 4 + 1, cells * 4 + 1)};
        float area = (cells * 4 + 1) * (cells * 4 + 1);
        for (int cell = 0; cell < cells * cells; ++cell) {
            if (random.Range(0, 2) == 0) continue;
            // Subtracting areas works only while the holes stay apart. With offsets and sizes of 1
            // or 2, a hole ends at most 4 units into its cell, and the next cell's hole begins at
            // 5 or later. The extra unit in the board's side keeps the last ones off its edge.
            const Vec2 min(cell % cells * 4 + random.Range(1, 3), cell / cells * 4 + random.Range(1, 3));
            const Vec2 size(random.Range(1, 3), random.Range(1, 3));
            shapes.push_back(Box(min.x, min.y, min.x + size.x, min.y + size.y));
            area -= size.x * size.y;
        }
        ASSERT_FLOAT_EQ(CoveredArea(shapes), area) << "round " << round;
    }
}

TEST(Maths2D, RectanglesIntersectOnlyWhenTheyShareMoreThanAnEdge) {
    const auto meetsSquare = [](float left, float bottom, float right, float top) {
        // Both rectangles give their corners in the same order: top left, top right, bottom right,
        // bottom left.
        return Maths2D::RectanglesIntersects({0, 4}, {4, 4}, {4, 0}, {0, 0}, {left, top}, {right, top}, {right, bottom},
                                             {left, bottom});
    };
    EXPECT_TRUE(meetsSquare(1, 1, 2, 2));
    EXPECT_TRUE(meetsSquare(-1, -1, 5, 5));
    // This bar crosses the square with no corner of either inside the other, so testing corners
    // alone would miss it.
    EXPECT_TRUE(meetsSquare(-1, 1, 5, 2));
    EXPECT_FALSE(meetsSquare(0, 0, 4, 4));
    EXPECT_FALSE(meetsSquare(4, 0, 8, 4));
    EXPECT_FALSE(meetsSquare(5, 5, 6, 6));
}

TEST(Jarvis, WrapsCounterClockwiseAndEndsOnAnyInput) {
    const Points cloud = {{1, 1}, {2, 2}, {1, 0}, {0, 2}, {2, 0}, {0, 0}, {2, 2}, {0, 0}, {0, 1}};
    for (bool checkDuplicates : {true, false}) {
        EXPECT_EQ(GetConvexHull(cloud, checkDuplicates), (Points{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
        EXPECT_EQ(GetConvexHull(Points(5, {3, 3}), checkDuplicates), (Points{{3, 3}}));
    }
    // Points on one line leave just the two ends, but three points, as in the next check, come
    // back unchanged and in their order.
    EXPECT_EQ(GetConvexHull({{1, 1}, {3, 3}, {0, 0}, {2, 2}}), (Points{{0, 0}, {3, 3}}));
    EXPECT_EQ(GetConvexHull({{1, 1}, {3, 3}, {0, 0}}), (Points{{1, 1}, {3, 3}, {0, 0}}));
    EXPECT_EQ(GetConvexHull({{1, 1}}), std::nullopt);
    // Comparisons with NaN are false, which could keep a wrapping loop from meeting its start
    // again; this checks that it ends, with no more points than it was given.
    EXPECT_LE(GetConvexHull({{NAN, 0}, {1, 1}, {0, 2}, {2, NAN}, {5, 0}})->size(), 5u);
}

}  // namespace
}  // namespace Corvel::Geometry
