#pragma once

#include "engine/maths/Maths.h"
#include "engine/maths/Random.h"

namespace Stage {

template <class T>
class Type;

// Where particles are born and which way they set out, in their emitter's space.
struct EmitterShape {
    enum class Kind {
        Point,   // forward
        Box,     // forward, from anywhere inside
        Sphere,  // outwards, from anywhere inside
        Disc,    // outwards in the XY plane, from anywhere inside
    };

    static void Describe(Type<EmitterShape>& type);

    Ray Pick(RandomGenerator& random) const;

    Kind kind = Kind::Point;
    Vec3 scale{1};  // its whole size
    Vec3 forward = Axis::forward;
    float spread = 0;  // the most degrees by which a particle strays from its way
};

}  // namespace Stage
