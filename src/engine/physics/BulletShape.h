#pragma once

#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/physics/Shape.h"

namespace Stage {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const RigidPose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline RigidPose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

// Bullet's form of a shape, with the triangles that it borrows.
class BulletShape {
public:
    // With `solid`, a mesh stands for its convex hull.
    explicit BulletShape(const Shape& shape, bool solid = true);

    btCollisionShape* Get() const { return m_shape.get(); }

private:
    std::unique_ptr<btTriangleMesh> m_triangles;
    std::unique_ptr<btCollisionShape> m_shape;
};

}  // namespace Stage
