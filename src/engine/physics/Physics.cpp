/*
 * Passes each question on to the one PhysicsWorld, which catches up with the scene before it
 * answers.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace Stage::Physics {

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    // Relies on RaycastAll listing the nearest hit first.
    const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    return PhysicsWorld::Get().Cast(ray, maxDistance, layers);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return PhysicsWorld::Get().Overlap(SphereShape{radius}, {center}, layers);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers) {
    // Negative extents count by their size: (-1, 2, 1) asks about the same box as (1, 2, 1).
    return PhysicsWorld::Get().Overlap(BoxShape{glm::abs(halfExtents)}, {center, rotation}, layers);
}

}  // namespace Stage::Physics
