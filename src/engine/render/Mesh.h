#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Reader.h"
#include "engine/maths/Maths.h"

namespace Stage {

// Triangles to draw, seen from both sides. A vertex that has no uv takes (0, 0), one that has no colour white.
struct Mesh {
    Bounds LocalBounds() const;

    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<Color> colors;
    std::vector<std::uint32_t> triangles;  // three indices each
};

template <>
struct Codec<Mesh> {
    static void Read(const Node& node, Mesh& mesh, Reader& reader);
};

}  // namespace Stage
