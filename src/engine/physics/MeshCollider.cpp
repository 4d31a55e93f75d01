/*
 * Fills an outline of corners with triangles once, on reading it, and scales a copy of them for
 * each world shape.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Transform.h"
#include "engine/core/Type.h"

namespace Stage {

template <>
struct Codec<MeshCollider::Outline> {
    static void Read(const Node& node, MeshCollider::Outline& outline, Reader& reader) {
        MeshShape mesh;
        std::vector<Vec2> fromAbove;
        for (const Node& corner : node.Items()) {
            mesh.vertices.push_back(ReadCorner(corner, reader));
            fromAbove.emplace_back(mesh.vertices.back().x, mesh.vertices.back().z);
        }
        // Only x and z decide the triangles, so corners may differ in height, but an outline that
        // stands upright has no ground and fails.
        mesh.triangles = Triangulate(fromAbove);
        if (mesh.triangles.empty()) node.Fail("an outline must enclose some ground and not cross itself");
        outline.filled = std::move(mesh);
    }

    static Vec3 ReadCorner(const Node& node, Reader& reader) {
        // Two numbers are x and z at height 0: [3, 5] becomes (3, 0, 5).
        if (node.Items().size() != 2) return reader.Read<Vec3>(node);
        const auto flat = reader.Read<Vec2>(node);
        return {flat.x, 0, flat.y};
    }
};

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>().Field("outline", &MeshCollider::m_outline);
}

Shape MeshCollider::WorldShape() const {
    MeshShape mesh = m_outline.filled;
    const Vec3 scale = GetTransform().WorldScale();
    for (Vec3& vertex : mesh.vertices) vertex *= scale;
    return mesh;
}

}  // namespace Stage
