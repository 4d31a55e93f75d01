#pragma once

#include "engine/maths/Maths.h"

// One cubic curve from p0 to p3, with the handles p1 and p2. The parameter is clamped to 0..1.
namespace Helper::Bezier::Bezier {

Stage::Vec3 GetPoint(Stage::Vec3 p0, Stage::Vec3 p1, Stage::Vec3 p2, Stage::Vec3 p3, float t);
Stage::Vec3 GetFirstDerivative(Stage::Vec3 p0, Stage::Vec3 p1, Stage::Vec3 p2, Stage::Vec3 p3, float t);

}  // namespace Helper::Bezier::Bezier
