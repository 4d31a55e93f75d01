/*
 * Small arithmetic helpers for numbers, colours and points, which keep no state.
 */
#include "toolkit/utilities/MathsExtentions.h"

#include <cmath>

namespace Wendrake {

float MathsExtentions::Remap(float value, float from1, float to1, float from2, float to2) {
    // Equal bounds would divide by zero below.
    if (from1 == to1) return from2;
    // From 0..10 to 100..200, 5 gives 0.5 * 100 + 100 = 150, and 15 gives 250.
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

float MathsExtentions::Truncate(float f, int decimals) {
    const float power = std::pow(10.f, static_cast<float>(decimals));
    return std::trunc(f * power) / power;
}

Stage::Color MathsExtentions::Inverse(const Stage::Color& color) {
    return {1 - color.r, 1 - color.g, 1 - color.b, color.a};
}

Stage::Vec3 VectorUtility::RotateAroundPivot(Stage::Vec3 point, Stage::Vec3 pivot, Stage::Vec3 angles) {
    // A rotation turns about the origin, so the pivot is moved there and back.
    return Stage::Euler(angles) * (point - pivot) + pivot;
}

}  // namespace Wendrake
