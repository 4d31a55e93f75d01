#pragma once

#include "engine/maths/Maths.h"

namespace Stage {

// Where a hand should be, in the world. A weight of 0 leaves it as the clips have it.
struct HandGoal {
    Vec3 position;
    Quat rotation;
    float positionWeight = 0;
    float rotationWeight = 0;
};

// What a figure's hands and head should do in this frame, on top of its clips. Figures are flat, so a goal counts
// where it falls on the figure's plane.
struct BodyGoals {
    HandGoal leftHand, rightHand;
    Vec3 lookAtPoint;
    float lookAtWeight = 0;
};

// For a component beside an animator. While it is enabled it is asked in each frame, once the clips have posed the
// bones; the goals start empty each time.
class BodyGoalSetter {
public:
    virtual void OnBodyGoals(BodyGoals& goals) = 0;

protected:
    ~BodyGoalSetter() = default;
};

}  // namespace Stage
