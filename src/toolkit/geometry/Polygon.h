/*
 * Stores outlines back to back, so that one index can name a point of the hull or of a hole.
 */
#pragma once

#include <span>
#include <vector>

#include "engine/maths/Maths.h"

namespace Corvel::Geometry {

// An outline with holes as one list of points: the hull counter-clockwise, then each hole clockwise.
struct Polygon {
    explicit Polygon(std::span<const Stage::Vec2> hull, std::span<const std::vector<Stage::Vec2>> holes = {});

    static bool PointsAreCounterClockwise(std::span<const Stage::Vec2> outline);

    int numPoints() const { return static_cast<int>(points.size()); }
    int numHoles() const { return static_cast<int>(holeStartIndices.size()); }

    int IndexOfFirstPointInHole(int holeIndex) const { return holeStartIndices.at(holeIndex); }
    // With 4 hull points and holes of 3 and 5 points, the holes start at 4 and 7, so point 2 of
    // hole 1 is at 9. `index` must be below that hole's number of points.
    int IndexOfPointInHole(int index, int holeIndex) const { return IndexOfFirstPointInHole(holeIndex) + index; }
    Stage::Vec2 GetHolePoint(int index, int holeIndex) const { return points.at(IndexOfPointInHole(index, holeIndex)); }

    // The constructor fills this list and the counts below together; changing one alone breaks the
    // index arithmetic.
    std::vector<Stage::Vec2> points;
    int numHullPoints = 0;
    std::vector<int> numPointsPerHole;
    std::vector<int> holeStartIndices;

private:
    void Append(std::span<const Stage::Vec2> outline, bool counterClockwise);
};

}  // namespace Corvel::Geometry
