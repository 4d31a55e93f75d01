/*
 * Supplies vector arithmetic over glm types, written once as templates where the number of
 * components makes no difference. Lengths, distances and zero tests all build on Dot, and the one
 * tolerance in IsZero decides what Same, Normalized and Angle take for nothing. Interpolation and
 * stepping follow the scalar functions of the same names.
 */
#pragma once

#include <glm/glm.hpp>

#include "engine/maths/Scalars.h"

namespace Stage {

// All start at zero. Their == is exact: `Same` is the tolerant comparison.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

template <int size>
using Vector = glm::vec<size, float>;

// The world is left-handed.
namespace Axis {
constexpr Vec3 right{1, 0, 0};
constexpr Vec3 up{0, 1, 0};
constexpr Vec3 forward{0, 0, 1};
}  // namespace Axis

template <int size>
float Dot(const Vector<size>& a, const Vector<size>& b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}

template <int size>
float SquaredLength(const Vector<size>& vector) {
    return Dot(vector, vector);
}
template <int size>
float Length(const Vector<size>& vector) {
    return std::sqrt(SquaredLength(vector));
}
template <int size>
float Distance(const Vector<size>& a, const Vector<size>& b) {
    return Length(b - a);
}

// It is squared, so the limit on the length itself is 0.00001.
constexpr float negligibleSquaredLength = 1e-10f;

template <int size>
bool IsZero(const Vector<size>& vector) {
    return SquaredLength(vector) < negligibleSquaredLength;
}
template <int size>
bool Same(const Vector<size>& a, const Vector<size>& b) {
    return IsZero(b - a);
}

// A zero vector stays zero.
template <int size>
Vector<size> Normalized(const Vector<size>& vector) {
    return IsZero(vector) ? Vector<size>(0) : vector / Length(vector);
}

template <int size>
Vector<size> ClampLength(const Vector<size>& vector, float maxLength) {
    // Comparing squares spares the root when the vector is short enough. With a maxLength of 5,
    // (6, 8, 0) has 100 > 25 and becomes (3, 4, 0).
    return SquaredLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

template <int size>
Vector<size> LerpUnclamped(const Vector<size>& from, const Vector<size>& to, float t) {
    return from + (to - from) * t;
}
template <int size>
Vector<size> Lerp(const Vector<size>& from, const Vector<size>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

template <int size>
Vector<size> MoveTowards(const Vector<size>& from, const Vector<size>& to, float maxStep) {
    const float distance = Distance(from, to);
    // A negative maxStep moves away from `to`; the second test then prevents a division by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

// In degrees, 0..180; 0 when either vector is zero.
template <int size>
float Angle(const Vector<size>& a, const Vector<size>& b) {
    if (IsZero(a) || IsZero(b)) return 0;
    // Rounding can carry the product just past 1, where acos gives NaN.
    return Degrees(std::acos(Clamp(Dot(Normalized(a), Normalized(b)), -1, 1)));
}

inline float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    // From right to up about forward the cross product is (0, 0, 1), so the result is 90; swapped,
    // it is -90.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

}  // namespace Stage
