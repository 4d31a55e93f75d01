#pragma once

#include <span>

#include "engine/maths/Maths.h"

// Tests on points, segments and quadrilaterals of a plane with x right and y up.
namespace Corvel::Geometry::Maths2D {

// Twice the signed area of the triangle: positive when p2 lies left of the line from p0 to p1.
float IsLeft(Stage::Vec2 p0, Stage::Vec2 p1, Stage::Vec2 p2);

// +1 when c lies left of the line from a to b or on it, else -1.
int SideOfLine(Stage::Vec2 a, Stage::Vec2 b, Stage::Vec2 c);
int SideOfLine(float ax, float ay, float bx, float by, float cx, float cy);

// The distance of c from the line through a and b, times the length of ab.
float PseudoDistanceFromPointToLine(Stage::Vec2 a, Stage::Vec2 b, Stage::Vec2 c);

// The edges count as inside. A triangle without area holds nothing.
bool PointInTriangle(Stage::Vec2 a, Stage::Vec2 b, Stage::Vec2 c, Stage::Vec2 p);

// Only a true crossing counts: not touching, nor running along each other.
bool LineSegmentsIntersect(Stage::Vec2 line1Start, Stage::Vec2 line1End, Stage::Vec2 line2Start, Stage::Vec2 line2End);

// Strictly inside. The corners must run clockwise.
bool PointInRectangle(Stage::Vec2 a, Stage::Vec2 b, Stage::Vec2 c, Stage::Vec2 d, Stage::Vec2 p);

// Whether a corner of one lies strictly inside the other, or two edges cross.
bool RectanglesIntersects(Stage::Vec2 R1A, Stage::Vec2 R1B, Stage::Vec2 R1C, Stage::Vec2 R1D, Stage::Vec2 R2A,
                          Stage::Vec2 R2B, Stage::Vec2 R2C, Stage::Vec2 R2D);

// Whether an edge of one closed outline crosses an edge of the other.
bool OutlinesCross(std::span<const Stage::Vec2> first, std::span<const Stage::Vec2> second);

}  // namespace Corvel::Geometry::Maths2D
