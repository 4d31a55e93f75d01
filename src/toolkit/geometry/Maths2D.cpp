/*
 * Answers questions about points and shapes from cross products. IsLeft gives the signed area that
 * the side, triangle and rectangle tests read, while LineSegmentsIntersect uses the products to
 * place a crossing along both segments. The overlap test for rectangles combines the two kinds.
 */
#include "toolkit/geometry/Maths2D.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Corvel::Geometry::Maths2D {
namespace {

using Stage::Vec2;
using Corners = std::array<Vec2, 4>;

float Cross(Vec2 u, Vec2 v) {
    return u.x * v.y - u.y * v.x;
}

bool HoldsACornerOf(const Corners& outer, const Corners& inner) {
    return std::ranges::any_of(inner,
                               [&](Vec2 p) { return PointInRectangle(outer[0], outer[1], outer[2], outer[3], p); });
}

}  // namespace

float IsLeft(Vec2 p0, Vec2 p1, Vec2 p2) {
    return Cross(p1 - p0, p2 - p0);
}

int SideOfLine(Vec2 a, Vec2 b, Vec2 c) {
    return IsLeft(a, b, c) >= 0 ? 1 : -1;
}

int SideOfLine(float ax, float ay, float bx, float by, float cx, float cy) {
    return SideOfLine({ax, ay}, {bx, by}, {cx, cy});
}

float PseudoDistanceFromPointToLine(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs(IsLeft(a, b, c));
}

bool PointInTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
    const float area = IsLeft(a, b, c);
    if (area == 0) return false;
    // Dividing by the area cancels the winding, so clockwise and anticlockwise triangles give the
    // same answer.
    return IsLeft(a, b, p) / area >= 0 && IsLeft(b, c, p) / area >= 0 && IsLeft(c, a, p) / area >= 0;
}

bool LineSegmentsIntersect(Vec2 line1Start, Vec2 line1End, Vec2 line2Start, Vec2 line2End) {
    const Vec2 first = line1End - line1Start;
    const Vec2 second = line2End - line2Start;
    const float turn = Cross(first, second);
    // Parallel segments, and those of no length, would divide by zero below.
    if (Stage::Approximately(turn, 0.f)) return false;

    // Fractions of the way along each segment. (0, 0)-(4, 0) and (1, -1)-(1, 3) have a turn of 16
    // and give 4 / 16 = 0.25 for both, so they cross at (1, 0).
    const float alongFirst = Cross(second, line1Start - line2Start) / turn;
    const float alongSecond = Cross(first, line1Start - line2Start) / turn;
    return alongFirst > 0 && alongFirst < 1 && alongSecond > 0 && alongSecond < 1;
}

bool PointInRectangle(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2 p) {
    return IsLeft(a, b, p) < 0 && IsLeft(b, c, p) < 0 && IsLeft(c, d, p) < 0 && IsLeft(d, a, p) < 0;
}

bool RectanglesIntersects(Vec2 R1A, Vec2 R1B, Vec2 R1C, Vec2 R1D, Vec2 R2A, Vec2 R2B, Vec2 R2C, Vec2 R2D) {
    const Corners first = {R1A, R1B, R1C, R1D};
    const Corners second = {R2A, R2B, R2C, R2D};
    // A small rectangle within the other is found by one of the corner tests. Two bars laid as a
    // plus hold no corner of each other, and are found by their edges.
    return HoldsACornerOf(first, second) || HoldsACornerOf(second, first) || OutlinesCross(first, second);
}

// Tries the edges in pairs, with the last point joined to the first. One outline wholly inside the
// other gives false.
bool OutlinesCross(std::span<const Vec2> first, std::span<const Vec2> second) {
    for (size_t i = 0; i < first.size(); ++i) {
        const Vec2 end = first[(i + 1) % first.size()];
        for (size_t j = 0; j < second.size(); ++j) {
            if (LineSegmentsIntersect(first[i], end, second[j], second[(j + 1) % second.size()])) return true;
        }
    }
    return false;
}

}  // namespace Corvel::Geometry::Maths2D
