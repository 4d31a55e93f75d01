#pragma once

#include "engine/maths/Vectors.h"

// A component inherits these beside `Component` to hear of the contacts of the colliders on its object and, beside a
// rigid body, of all that body's colliders. They are called after each physics step, on disabled components too.
namespace Stage {

class Collider;

// Two colliders meet when at least one is a trigger volume and at least one belongs to a rigid body, kinematic or not.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // Not when they part because one was disabled or destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;            // away from the other
    Vec3 relativeVelocity;  // the other's, just before they met
};

// Two solid colliders collide when at least one belongs to a rigid body that is not kinematic.
class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& collision) = 0;

protected:
    ~CollisionListener() = default;
};

}  // namespace Stage
