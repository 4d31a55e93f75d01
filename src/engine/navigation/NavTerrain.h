#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Shape.h"

namespace Stage {

class Transform;

// Who a nav mesh is made for, and how finely.
struct NavSettings {
    float agentRadius = 0.4f;
    float agentHeight = 2;
    float stepHeight = 0.4f;
    float maxSlope = 45;  // degrees
    float cellSize = 0.2f;
};

// A box that stands upright.
struct NavBox {
    // Of the transform's rotation, only the turn about the vertical counts.
    static NavBox On(const Transform& transform, const Vec3& center, const Vec3& size);

    Vec3 center;
    Vec3 halfExtents;
    Vec2 right{1, 0};  // where its x axis points on the ground

    bool operator==(const NavBox&) const = default;
};

// What a nav mesh is made from, in world space.
struct NavTerrain {
    struct Piece {
        MeshShape surface;
        bool convex;
        bool walkable;
    };
    struct Zone {
        NavBox box;
        std::optional<int> area;  // none: not walkable
    };

    NavSettings settings;
    std::vector<Piece> pieces;
    std::vector<Zone> zones;
};

// What an obstacle takes out of the mesh, before the walkers' clearance is added.
struct NavHole {
    NavBox box;
    bool round;  // the upright cylinder inside the box

    bool operator==(const NavHole&) const = default;
};

}  // namespace Stage
