#pragma once

#include "engine/physics/Collider.h"

namespace Stage {

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    const Vec3& Size() const { return m_size; }
    void SetSize(const Vec3& size);
    Shape WorldShape() const override;

private:
    Vec3 m_size{1};
};

// Stays round: it grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return m_radius; }
    Shape WorldShape() const override;

private:
    float m_radius = 0.5f;
};

// Stands along its object's y axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    Shape WorldShape() const override;

private:
    float m_radius = 0.5f;
    float m_height = 2;  // from tip to tip
};

}  // namespace Stage
