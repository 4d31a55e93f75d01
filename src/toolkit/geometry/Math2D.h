#pragma once

#include "engine/maths/Maths.h"

namespace Helper::Geometry::Math2D {

// In the X-Z plane: positive when the way from `p1` over `p2` to `p3` turns left, 0 when it is straight.
float Sign(Stage::Vec3 p1, Stage::Vec3 p2, Stage::Vec3 p3);

// In the X-Z plane. The edges belong to an anticlockwise triangle, but not to a clockwise one.
bool IsPointInTriangle(Stage::Vec3 pt, Stage::Vec3 v1, Stage::Vec3 v2, Stage::Vec3 v3);

// The foot of a point on the line through a segment; with `clamp`, the nearest point of the segment itself.
// A segment of no length gives its start.
Stage::Vec2 projectPointOnSegment2D(Stage::Vec2 start, Stage::Vec2 end, Stage::Vec2 point, bool clamp);

// The same in the X-Z plane, at the mean height of the segment's ends.
Stage::Vec3 projectPointOnSegment2DIn3D(Stage::Vec3 start, Stage::Vec3 end, Stage::Vec3 point, bool clamp);

}  // namespace Helper::Geometry::Math2D
