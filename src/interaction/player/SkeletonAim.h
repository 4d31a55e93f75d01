#pragma once

#include "engine/animation/BodyGoals.h"
#include "engine/core/Component.h"

namespace Wendrake {

// Turns the head of the figure on its object towards a target, easing in and out.
class SkeletonAim : public Stage::Component, public Stage::BodyGoalSetter {
public:
    static void Describe(Stage::Type<SkeletonAim>& type);

    void Toggle() { activated = !activated; }

    void OnBodyGoals(Stage::BodyGoals& goals) override;

    Stage::Ref<Stage::Transform> target;
    Stage::Vec3 rotationOffset;  // degrees about the head
    bool activated = false;

private:
    void OnStart() override;

    Stage::Ref<Stage::Transform> m_head;
    float m_lookAtWeight = 0;
};

}  // namespace Wendrake
