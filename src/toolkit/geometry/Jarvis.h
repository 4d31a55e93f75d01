#pragma once

#include <optional>
#include <vector>

#include "engine/maths/Maths.h"

// The convex hull of points, by gift wrapping.
namespace Wendrake::Jarvis {

// Counter-clockwise from the leftmost point, without the points that lie along an edge. Two or three points come back
// as they are, and fewer give nothing.
std::optional<std::vector<Stage::Vec2>> GetConvexHull(std::vector<Stage::Vec2> points, bool checkDuplicates = true);

enum Orientation { Collinear = 0, Clockwise = 1, CounterClockwise = 2 };

// How the way from p over q to r turns.
Orientation orientation(Stage::Vec2 p, Stage::Vec2 q, Stage::Vec2 r);

}  // namespace Wendrake::Jarvis
