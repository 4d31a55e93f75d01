/*
 * Turns a wanted progress into calls on a list of logics. In each frame the result of Behavior
 * goes to SetProgress, which clamps it, records the step from the last value and, if there was a
 * step, hands the curved progress to the logics. The path controller gets its value by asking a
 * spline how far along the agent's position lies.
 */
#include "interaction/animation/AnimationController.h"

#include "engine/Stage.h"
#include "interaction/animation/AnimationLogic.h"
#include "toolkit/geometry/BezierSpline.h"

namespace Wendrake {

void AnimationController::Describe(Stage::Type<AnimationController>& type) {
    type.Field("m_animations", &AnimationController::m_animations)
        .Field("curve", &AnimationController::curve)
        .Field("m_progress", &AnimationController::m_progress)
        .Operation("SetProgress", &AnimationController::SetProgress);
}

void AnimationController::SetProgress(float value) {
    const float progress = Stage::Clamp01(value);
    // The exchange stores the new progress and yields the old one, so going from 0.25 to 0.75
    // leaves a delta of 0.5. This comes before the early return, so the delta falls back to 0 in a
    // frame without movement.
    m_deltaProgress = progress - std::exchange(m_progress, progress);
    if (m_deltaProgress == 0) return;
    for (const Stage::Ref<AnimationLogic>& logic : m_animations) logic->SetProgress(GetProgress());
}

float AnimationController::deltaProgressRealTime() const {
    return m_deltaProgress * Stage::Time::Delta();
}

void AnimationController::OnEnable() {
    for (const Stage::Ref<AnimationLogic>& logic : m_animations) logic->SetEnabled(true);
}

void AnimationController::OnDisable() {
    for (const Stage::Ref<AnimationLogic>& logic : m_animations) {
        if (logic) logic->SetEnabled(false);
    }
}

void PathAnimationController::Describe(Stage::Type<PathAnimationController>& type) {
    type.Base<AnimationController>()
        .Field("agent", &PathAnimationController::agent)
        .Field("steps", &PathAnimationController::steps)
        .Field("spline", &PathAnimationController::spline);
}

float PathAnimationController::Behavior() {
    // Looked up on first use and then kept, so a spline assigned in the scene takes precedence.
    if (!spline) spline = GetComponent<Helper::Bezier::BezierSpline>();
    return spline->GetProgress(agent->Position(), steps);
}

}  // namespace Wendrake
