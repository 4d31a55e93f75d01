/*
 * Answers side tests and drops points onto segments by plane geometry, with z as the second axis
 * for points in space.
 */
#include "toolkit/geometry/Math2D.h"

namespace Helper::Geometry::Math2D {

using Stage::Vec2;
using Stage::Vec3;

float Sign(Vec3 p1, Vec3 p2, Vec3 p3) {
    return (p1.x - p3.x) * (p2.z - p3.z) - (p2.x - p3.x) * (p1.z - p3.z);
}

bool IsPointInTriangle(Vec3 pt, Vec3 v1, Vec3 v2, Vec3 v3) {
    // The point has to be on the same side of all three edges; a sign of 0 counts with the
    // positive side.
    const bool side = Sign(pt, v1, v2) < 0;
    return (Sign(pt, v2, v3) < 0) == side && (Sign(pt, v3, v1) < 0) == side;
}

Vec2 projectPointOnSegment2D(Vec2 start, Vec2 end, Vec2 point, bool clamp) {
    const Vec2 along = end - start;
    const float squaredLength = glm::dot(along, along);
    if (squaredLength == 0) return start;
    // From (0, 0) to (4, 0), the point (6, 3) gives 24 / 16 = 1.5: the foot is (6, 0), or (4, 0)
    // when clamped.
    const float t = glm::dot(point - start, along) / squaredLength;
    return start + along * (clamp ? Stage::Clamp01(t) : t);
}

Vec3 projectPointOnSegment2DIn3D(Vec3 start, Vec3 end, Vec3 point, bool clamp) {
    const Vec2 foot = projectPointOnSegment2D({start.x, start.z}, {end.x, end.z}, {point.x, point.z}, clamp);
    return {foot.x, (start.y + end.y) / 2, foot.y};
}

}  // namespace Helper::Geometry::Math2D
