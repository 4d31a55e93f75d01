/*
 * Converts between quaternions, angles in degrees, directions and matrices, and blends rotations.
 * Forward is z, up is y and right is x throughout. Cases where a cross product vanishes fall back
 * on a chosen perpendicular axis.
 */
#include "engine/maths/Rotations.h"

namespace Stage {
namespace {

Vec3 AnyPerpendicular(const Vec3& direction) {
    const Vec3 side = Cross(Axis::up, direction);
    // The cross product vanishes when the direction is vertical, and then right is perpendicular
    // to it.
    return IsZero(side) ? Axis::right : Normalized(side);
}

float WrappedDegrees(float radians) {
    // Rounding noise around 0 must not come out as 360.
    constexpr float noise = 1e-4f;
    const float degrees = Degrees(radians);
    // So -90 becomes 270, while -0.00001 becomes 0.
    return degrees < -noise ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Quat Euler(const Vec3& angles) {
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
    // EulerAngles undoes exactly this order.
    return glm::angleAxis(Radians(angles.y), Axis::up) * glm::angleAxis(Radians(angles.x), Axis::right) *
           glm::angleAxis(Radians(angles.z), Axis::forward);
}

Vec3 EulerAngles(const Quat& rotation) {
    constexpr float lockedCosine = 1e-3f;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The third column is the rotated forward direction, and the length of its horizontal part is
    // the cosine of the pitch.
    const float pitchCosine = std::hypot(axes[2].x, axes[2].z);
    const float pitch = WrappedDegrees(std::atan2(-axes[2].y, pitchCosine));
    // Looking straight up or down, yaw and roll turn about one axis: all of the turn is given to yaw.
    if (pitchCosine < lockedCosine) return {pitch, WrappedDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, WrappedDegrees(std::atan2(axes[2].x, axes[2].z)), WrappedDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return IsZero(axis) ? Quat() : glm::angleAxis(Radians(degrees), Normalized(axis));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (IsZero(forward)) return {};
    const Vec3 z = Normalized(forward);
    const Vec3 side = Cross(up, z);
    const Vec3 x = IsZero(side) ? AnyPerpendicular(z) : Normalized(side);
    // The second cross product rebuilds up at right angles to the other axes, so the given `up`
    // need only be approximate.
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 axis = Cross(Normalized(from), Normalized(to));
    // Opposite directions have no cross product, yet need a half turn, so any perpendicular axis
    // serves.
    return AngleAxis(Angle(from, to), IsZero(axis) ? AnyPerpendicular(Normalized(from)) : axis);
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, from 0 to 180 degrees.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // Flipping the sign when the dot product is negative makes the blend take the shorter way
    // round.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    return Slerp(from, to, Progress(maxDegrees, Angle(from, to)));
}

Mat4 PoseMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes applies scale first, then rotation, then position.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Stage
