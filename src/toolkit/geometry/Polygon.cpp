/*
 * Joins a hull and its holes into one list of points with fixed winding, and notes where each hole
 * begins.
 */
#include "toolkit/geometry/Polygon.h"

namespace Corvel::Geometry {

using Stage::Vec2;

Polygon::Polygon(std::span<const Vec2> hull, std::span<const std::vector<Vec2>> holes)
    : numHullPoints(static_cast<int>(hull.size())) {
    Append(hull, true);
    for (const auto& hole : holes) {
        holeStartIndices.push_back(numPoints());
        numPointsPerHole.push_back(static_cast<int>(hole.size()));
        Append(hole, false);
    }
}

bool Polygon::PointsAreCounterClockwise(std::span<const Vec2> outline) {
    float clockwiseArea = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        // The terms add up to twice the area, positive when clockwise. The square (0, 0), (1, 0),
        // (1, 1), (0, 1) sums to -2, so it is counter-clockwise.
        clockwiseArea += (next.x - outline[i].x) * (next.y + outline[i].y);
    }
    return clockwiseArea < 0;
}

// Reversing an outline changes its numbering: the caller's first point becomes the last of its
// stretch.
void Polygon::Append(std::span<const Vec2> outline, bool counterClockwise) {
    if (PointsAreCounterClockwise(outline) == counterClockwise) {
        points.insert(points.end(), outline.begin(), outline.end());
    } else {
        points.insert(points.end(), outline.rbegin(), outline.rend());
    }
}

}  // namespace Corvel::Geometry
