/*
 * Ties a collider to the physics world: enabling adds it, disabling removes it, and changed fields
 * make the world reconsider it. Pose and scale are read from the transform at each call, and
 * nothing is cached here.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Aids.h"

namespace Stage {

void Collider::Describe(Type<Collider>& type) {
    type.Field("center", &Collider::m_center)
        .Field("isTrigger", &Collider::m_isTrigger)
        .Field("friction", &Collider::m_friction)
        .Field("bounciness", &Collider::m_bounciness)
        .Operation("SetTrigger", &Collider::SetTrigger);
}

void Collider::SetTrigger(bool isTrigger) {
    m_isTrigger = isTrigger;
    // Writing the field alone would leave the world with the old setting.
    OnFieldsChanged();
}

Ref<RigidBody> Collider::Body() const {
    for (const Ref<RigidBody>& body : GetComponentsInParents<RigidBody>()) {
        // Disabled bodies are passed over, so the collider may belong to another one further on,
        // or to none.
        if (body->IsEnabled()) return body;
    }
    return {};
}

RigidPose Collider::WorldPose() const {
    return {GetTransform().PointToWorld(m_center), GetTransform().Rotation()};
}

Vec3 Collider::AbsoluteScale() const {
    // Mirroring makes a scale negative, which a size must not be.
    return glm::abs(GetTransform().WorldScale());
}

void Collider::OnFieldsChanged() {
    // Without an id there is nothing in the world to reconsider.
    if (m_id) PhysicsWorld::Get().Reconsider(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::OnDrawAids(Aids& aids) {
    const Color color = m_isTrigger ? Colors::yellow : Colors::green;
    const Shape shape = WorldShape();
    const RigidPose pose = WorldPose();
    if (const auto* box = std::get_if<BoxShape>(&shape))
        return aids.WireBox(pose.position, box->halfExtents * 2.f, color, pose.rotation);
    if (const auto* sphere = std::get_if<SphereShape>(&shape))
        return aids.WireSphere(pose.position, sphere->radius, color);

    const auto [vertices, triangles] = Tessellate(shape);
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        // Steps to the next corner within the same triangle: 3 leads to 4, 4 to 5, and 5 back to
        // 3.
        const std::size_t next = i - i % 3 + (i + 1) % 3;
        aids.Line(pose.ToWorld(vertices[triangles[i]]), pose.ToWorld(vertices[triangles[next]]), color);
    }
}

}  // namespace Stage
