#pragma once

#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/maths/Maths.h"

namespace Stage {

class Collider;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

// Questions put to the enabled colliders, trigger volumes included, as they stand at the moment of asking.
namespace Physics {

// The nearest hit. A ray does not hit a collider that it starts inside.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = infinity, LayerMask layers = LayerMask::All());
// One hit for each collider on the ray, the nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = infinity, LayerMask layers = LayerMask::All());

// Overlaps are listed in the order in which the colliders were enabled.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                      LayerMask layers = LayerMask::All());

}  // namespace Physics
}  // namespace Stage
