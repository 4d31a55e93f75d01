/*
 * Builds the world shapes of boxes, spheres and capsules from their fields and the size of the
 * world's scale, so that negative scales do not turn them inside out.
 */
#include "engine/physics/PrimitiveColliders.h"

#include "engine/core/Type.h"

namespace Stage {

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::m_size);
}

void BoxCollider::SetSize(const Vec3& size) {
    m_size = size;
    OnFieldsChanged();
}

Shape BoxCollider::WorldShape() const {
    // Halved for the half extents: a size of 2 at a scale of 3 gives 3.
    return BoxShape{glm::abs(m_size) * AbsoluteScale() / 2.f};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::m_radius);
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = AbsoluteScale();
    return SphereShape{std::abs(m_radius) * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>().Field("radius", &CapsuleCollider::m_radius).Field("height", &CapsuleCollider::m_height);
}

Shape CapsuleCollider::WorldShape() const {
    const Vec3 scale = AbsoluteScale();
    const float radius = std::abs(m_radius) * std::max(scale.x, scale.z);
    // The caps take a radius off each end: height 2 and radius 0.5 leave a shaft of 1. Too small a
    // height leaves 0, a sphere.
    return CapsuleShape{radius, std::max(m_height * scale.y - 2 * radius, 0.f)};
}

}  // namespace Stage
