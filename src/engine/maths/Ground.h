#pragma once

#include "engine/maths/Vectors.h"

// The ground is the plane of x and z.
namespace Stage {

inline Vec3 Horizontal(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

inline Vec2 GroundPoint(const Vec3& position) {
    return {position.x, position.z};
}

inline Vec3 AtHeight(const Vec2& groundPoint, float height) {
    return {groundPoint.x, height, groundPoint.y};
}

}  // namespace Stage
