#pragma once

#include <vector>

#include "engine/animation/BodyGoals.h"
#include "engine/animation/Bones.h"

namespace Stage {

// Inverse kinematics: bends a figure's arms and turns its head towards their goals. Missing bones are left out.
class BodySolver {
public:
    explicit BodySolver(Transform& root);

    void Solve(const BodyGoals& goals);
    // Gives the bones back the rotations that they had before.
    void Undo();

private:
    struct Arm {
        Ref<Transform> upper, lower, hand;
    };

    struct TurnedBone {
        Ref<Transform> bone;
        Quat before;
    };

    void Reach(const Arm& arm, const HandGoal& goal);
    void LookAt(const Vec3& point, float weight);
    // Towards an angle in its parent's plane.
    void Turn(Transform& bone, float degrees, float weight);

    Arm m_leftArm, m_rightArm;
    Ref<Transform> m_head;
    std::vector<TurnedBone> m_turned;
};

}  // namespace Stage
