#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Shape.h"

namespace Stage {

class RigidBody;

// A solid shape, or a trigger volume, that follows its transform.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger);
    // In its object's space.
    const Vec3& Center() const { return m_center; }

    // The nearest enabled body, on its object or above; empty when there is none.
    Ref<RigidBody> Body() const;
    // Its shape at the world's scale, and where that stands.
    virtual Shape WorldShape() const = 0;
    RigidPose WorldPose() const;

    void OnFieldsChanged() override;
    void OnDrawAids(Aids& aids) override;

protected:
    Vec3 AbsoluteScale() const;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { OnFieldsChanged(); }

    Vec3 m_center;
    bool m_isTrigger = false;
    float m_friction = 0.6f;
    float m_bounciness = 0;
    std::int64_t m_id = 0;  // in the physics world, while it runs
};

}  // namespace Stage
