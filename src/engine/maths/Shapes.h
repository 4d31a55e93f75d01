#pragma once

#include "engine/maths/Vectors.h"

namespace Stage {

// An upright rectangle; (x, y) is its lowest corner.
struct Rect {
    static Rect FromCorners(const Vec2& min, const Vec2& max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() / 2.f; }

    // The lower edges belong to the rectangle, the upper ones do not.
    bool Contains(const Vec2& point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool Overlaps(const Rect& other) const {
        return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
    }
    bool operator==(const Rect&) const = default;

    float x = 0, y = 0, width = 0, height = 0;
};

// A box along the world's axes.
struct Bounds {
    static Bounds Around(const Vec3& center, const Vec3& size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    Vec3 ClosestPoint(const Vec3& point) const { return glm::min(glm::max(point, min), max); }
    bool Contains(const Vec3& point) const { return ClosestPoint(point) == point; }
    void Include(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    Vec3 min, max;
};

struct Ray {
    Vec3 At(float distance) const { return origin + direction * distance; }

    Vec3 origin;
    Vec3 direction = Axis::forward;  // of length 1
};

}  // namespace Stage
