#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/maths/Maths.h"

namespace Stage {

// A smooth line through points of its object's space, which others find by its name.
class NamedPath : public Component {
public:
    static void Describe(Type<NamedPath>& type);

    // Among the active objects. Throws when there is none.
    static Ref<NamedPath> Find(std::string_view name);

    // In the world, from the first point at 0 to the last at 1. Each stretch takes its share by its length.
    Vec3 PointAt(float progress) const;

    void OnDrawAids(Aids& aids) override;

    std::string pathName;
    std::vector<Vec3> points;

private:
    void OnCreate() override;

    std::array<Curve, 3> m_axes;  // over the distance from the first point
};

// Turns a share of the time into a share of the way.
using Easing = float (*)(float);

inline float EaseInOutSine(float t) {
    return (1 - std::cos(pi * t)) / 2;
}

// Carries an object from one end of a path to the other. It ends early when either is destroyed.
Sequence MoveAlongPath(Ref<Transform> moved, Ref<NamedPath> path, float seconds, Easing easing);

}  // namespace Stage
