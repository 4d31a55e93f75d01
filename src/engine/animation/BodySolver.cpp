#include "engine/animation/BodySolver.h"

namespace Stage {
namespace {

constexpr float furthestNod = 35;  // degrees, up or down
// The head lets go of a point that passes behind it, over this range of the cosine.
constexpr float lookFadeRange = 0.25f;

float Heading(const Vec2& direction) {
    return Degrees(std::atan2(direction.y, direction.x));
}

// The angle between two sides of a triangle; flat when the third is too long or too short to close it.
float CornerAngle(float side, float otherSide, float opposite) {
    const float product = 2 * side * otherSide;
    if (product == 0) return 0;
    return Degrees(std::acos(Clamp((side * side + otherSide * otherSide - opposite * opposite) / product, -1, 1)));
}

// From a bone's joint to a point of the world, in its parent's plane.
Vec2 OffsetTo(const Transform& bone, const Vec3& point) {
    return bone.Parent()->PointToLocal(point) - bone.LocalPosition();
}

}  // namespace

BodySolver::BodySolver(Transform& root)
    : m_leftArm{FindBone(root, HumanBone::LeftUpperArm), FindBone(root, HumanBone::LeftLowerArm),
                FindBone(root, HumanBone::LeftHand)},
      m_rightArm{FindBone(root, HumanBone::RightUpperArm), FindBone(root, HumanBone::RightLowerArm),
                 FindBone(root, HumanBone::RightHand)},
      m_head(FindBone(root, HumanBone::Head)) {}

void BodySolver::Solve(const BodyGoals& goals) {
    Reach(m_leftArm, goals.leftHand);
    Reach(m_rightArm, goals.rightHand);
    LookAt(goals.lookAtPoint, goals.lookAtWeight);
}

void BodySolver::Undo() {
    for (const TurnedBone& turned : m_turned) {
        if (turned.bone) turned.bone->SetLocalRotation(turned.before);
    }
    m_turned.clear();
}

void BodySolver::Reach(const Arm& arm, const HandGoal& goal) {
    if (!arm.upper || !arm.lower || !arm.hand) return;
    if (goal.positionWeight > 0) {
        const Vec2 toGoal = OffsetTo(*arm.upper, goal.position);
        const Vec2 upper = arm.lower->LocalPosition() * arm.upper->LocalScale();
        const Vec2 lower = arm.hand->LocalPosition() * arm.lower->LocalScale() * arm.upper->LocalScale();
        // Of the two answers, the one with the elbow bent the way that elbows bend.
        const float shoulder = Heading(toGoal) - CornerAngle(Length(upper), Length(toGoal), Length(lower));
        const float elbow = 180 - CornerAngle(Length(upper), Length(lower), Length(toGoal));
        Turn(*arm.upper, shoulder - Heading(upper), goal.positionWeight);
        Turn(*arm.lower, elbow + Heading(upper) - Heading(lower), goal.positionWeight);
    }
    if (goal.rotationWeight > 0) {
        Turn(*arm.hand, Heading(arm.lower->DirectionToLocal(goal.rotation * Axis::right)), goal.rotationWeight);
    }
}

void BodySolver::LookAt(const Vec3& point, float weight) {
    if (!m_head || !(weight > 0)) return;
    const Vec2 direction = Normalized(OffsetTo(*m_head, point));
    const float nod = Clamp(Heading({std::abs(direction.x), direction.y}), -furthestNod, furthestNod);
    Turn(*m_head, nod, Clamp01(weight) * InverseLerp(-lookFadeRange, 0, direction.x));
}

void BodySolver::Turn(Transform& bone, float degrees, float weight) {
    m_turned.push_back({&bone, bone.LocalRotation()});
    bone.SetLocalRotation(Slerp(bone.LocalRotation(), Hinge(degrees), weight));
}

}  // namespace Stage
