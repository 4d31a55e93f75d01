#pragma once

#include "engine/maths/Maths.h"

namespace Helper::Geometry::Math2D {

// The foot of a point on the line through a segment; with `clamp`, the nearest point of the segment itself.
// A segment of no length gives its start.
Stage::Vec2 projectPointOnSegment2D(Stage::Vec2 start, Stage::Vec2 end, Stage::Vec2 point, bool clamp);

// The same in the X-Z plane, at the mean height of the segment's ends.
Stage::Vec3 projectPointOnSegment2DIn3D(Stage::Vec3 start, Stage::Vec3 end, Stage::Vec3 point, bool clamp);

}  // namespace Helper::Geometry::Math2D
