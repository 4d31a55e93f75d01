#pragma once

#include <span>
#include <variant>
#include <vector>

#include "engine/maths/Maths.h"

namespace Stage {

// A place and a heading, without scale.
struct RigidPose {
    Vec3 position;
    Quat rotation;

    Vec3 ToWorld(Vec3 point) const { return position + rotation * point; }
    bool operator==(const RigidPose&) const = default;
};

struct BoxShape {
    Vec3 halfExtents;
};

struct SphereShape {
    float radius;
};

// Upright.
struct CapsuleShape {
    float radius;
    float shaft;  // between the centres of the two caps
};

// A surface with two sides and no inside.
struct MeshShape {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;  // three indices each
};

// The geometry of a collider in world units, around its own origin.
using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

// The shape's surface as triangles; round shapes are approximated.
MeshShape Tessellate(const Shape& shape);

// Three indices for each triangle of a polygon of either winding. Empty when the outline crosses itself or has no area.
std::vector<int> Triangulate(std::span<const Vec2> outline);

}  // namespace Stage
