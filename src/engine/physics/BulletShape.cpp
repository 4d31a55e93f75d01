/*
 * Builds Bullet's collision shape from the engine's: boxes, spheres, capsules and solid meshes
 * become convex shapes, other meshes a triangle tree.
 */
#include "engine/physics/BulletShape.h"

namespace Stage {
namespace {

// The solver needs some thickness, whatever the scene says.
constexpr float leastExtent = 0.001f;
constexpr float meshMargin = 0.005f;

std::unique_ptr<btCollisionShape> Convex(const BoxShape& box) {
    return std::make_unique<btBoxShape>(ToBullet(glm::max(box.halfExtents, leastExtent)));
}

std::unique_ptr<btCollisionShape> Convex(const SphereShape& sphere) {
    return std::make_unique<btSphereShape>(std::max(sphere.radius, leastExtent));
}

std::unique_ptr<btCollisionShape> Convex(const CapsuleShape& capsule) {
    // Bullet, too, measures a capsule's height between the centres of its caps, so the shaft goes
    // in without the radius.
    return std::make_unique<btCapsuleShape>(std::max(capsule.radius, leastExtent), capsule.shaft);
}

std::unique_ptr<btCollisionShape> Convex(const MeshShape& mesh) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(meshMargin);
    // False puts off the bounds, which are worked out once after the last point.
    for (const Vec3& vertex : mesh.vertices) hull->addPoint(ToBullet(vertex), false);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace

BulletShape::BulletShape(const Shape& shape, bool solid) {
    const auto* mesh = std::get_if<MeshShape>(&shape);
    if (mesh && mesh->triangles.empty()) {
        // A mesh without triangles gets a shape that touches nothing.
        m_shape = std::make_unique<btEmptyShape>();
    } else if (mesh && !solid) {
        m_triangles = std::make_unique<btTriangleMesh>();
        const auto corner = [&](size_t i) { return ToBullet(mesh->vertices[mesh->triangles[i]]); };
        // Indices are read in threes, so their count must be a multiple of three.
        for (size_t i = 0; i < mesh->triangles.size(); i += 3) {
            m_triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
        }
        // The tree only borrows the triangles, so m_triangles must outlive m_shape; it is declared
        // first and thus destroyed last.
        m_shape = std::make_unique<btBvhTriangleMeshShape>(m_triangles.get(), true);
    } else {
        m_shape = std::visit([](const auto& kind) { return Convex(kind); }, shape);
    }
}

}  // namespace Stage
