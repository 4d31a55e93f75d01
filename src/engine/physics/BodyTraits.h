#pragma once

#include "engine/maths/Vectors.h"

namespace Stage {

// How a rigid body answers to forces. Code that changes these on a running body calls its `OnFieldsChanged`.
struct BodyTraits {
    float mass = 1;
    float drag = 0;  // the rate at which it loses speed, per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool freezeRotation = false;
};

struct Motion {
    Vec3 velocity;
    Vec3 angularVelocity;  // radians a second
};

}  // namespace Stage
