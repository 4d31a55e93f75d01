/*
 * Fills the body goals with a point to look at and a weight that eases towards 1 or 0 as
 * `activated` changes. Without a target or a head bone, the goals are left untouched.
 */
#include "interaction/player/SkeletonAim.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "toolkit/utilities/MathsExtentions.h"

namespace Wendrake {

void SkeletonAim::Describe(Stage::Type<SkeletonAim>& type) {
    type.Field("target", &SkeletonAim::target)
        .Field("rotationOffset", &SkeletonAim::rotationOffset)
        .Field("activated", &SkeletonAim::activated)
        .Operation("Toggle", &SkeletonAim::Toggle);
}

void SkeletonAim::OnStart() {
    m_head = GetComponent<Stage::Animator>()->Bone(Stage::HumanBone::Head);
    if (!m_head) Stage::Log::Error(*this, "Bone not found");
}

void SkeletonAim::OnBodyGoals(Stage::BodyGoals& goals) {
    if (!target || !m_head) return;
    // Each call covers a share of what remains: at 0.02 seconds, 0 becomes 0.02 and then 0.0396.
    m_lookAtWeight = Stage::Lerp(m_lookAtWeight, activated ? 1.f : 0.f, Stage::Time::Delta());
    goals.lookAtPoint = VectorUtility::RotateAroundPivot(target->Position(), m_head->Position(), rotationOffset);
    goals.lookAtWeight = m_lookAtWeight;
}

}  // namespace Wendrake
