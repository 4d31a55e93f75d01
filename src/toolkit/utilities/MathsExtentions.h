#pragma once

#include "engine/maths/Maths.h"

namespace Wendrake::MathsExtentions {

// From one range to another, not clamped. A first range of no length gives `from2`.
float Remap(float value, float from1, float to1, float from2, float to2);

// Drops the digits after so many decimals, towards zero.
float Truncate(float f, int decimals);

// The negative of a colour, with its alpha kept.
Stage::Color Inverse(const Stage::Color& color);

}  // namespace Wendrake::MathsExtentions

namespace Wendrake::VectorUtility {

// By Euler angles in degrees.
Stage::Vec3 RotateAroundPivot(Stage::Vec3 point, Stage::Vec3 pivot, Stage::Vec3 angles);

}  // namespace Wendrake::VectorUtility
