/*
 * Builds an upright box from a transform's heading, falling back to the x axis when its right
 * vector points straight up or down.
 */
#include "engine/navigation/NavTerrain.h"

#include "engine/core/Transform.h"

namespace Stage {

NavBox NavBox::On(const Transform& transform, const Vec3& center, const Vec3& size) {
    const Vec2 right = Normalized(Vec2(transform.Right().x, transform.Right().z));
    return {transform.PointToWorld(center), glm::abs(size * transform.WorldScale()) / 2.f,
            IsZero(right) ? Vec2(1, 0) : right};
}

}  // namespace Stage
