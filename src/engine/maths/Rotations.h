#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/maths/Vectors.h"

namespace Stage {

// Both start as the identity.
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Angles are degrees, applied about z, then x, then y.
Quat Euler(const Vec3& angles);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
// Each in 0..360.
Vec3 EulerAngles(const Quat& rotation);

Quat AngleAxis(float degrees, const Vec3& axis);
// The identity for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::up);
Quat FromToRotation(const Vec3& from, const Vec3& to);
inline Quat Inverse(const Quat& rotation) {
    return glm::conjugate(rotation);
}

// In degrees, 0..180.
float Angle(const Quat& a, const Quat& b);
// Both go the short way round and clamp `t`; Lerp is the cheaper, normalised straight blend.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

// Scales, then rotates, then moves.
Mat4 PoseMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale = Vec3(1));
inline Vec3 PositionOf(const Mat4& matrix) {
    return matrix[3];
}
inline Quat RotationOf(const Mat4& matrix) {
    return LookRotation(matrix[2], matrix[1]);
}

}  // namespace Stage
