/*
 * Turns a progress into a position in a clip. SetProgress clamps its input and passes it to
 * UpdateProgress, which writes it straight to the default state's normalized time or, when
 * interpolating, leaves it as a target for OnFrame to approach.
 */
#include "interaction/animation/AnimationLogic.h"

#include "engine/Stage.h"
#include "engine/animation/ClipPlayer.h"

namespace Wendrake {

void AnimationLogic::Describe(Stage::Type<AnimationLogic>& type) {
    type.Operation("SetProgress", &AnimationLogic::SetProgress);
}

void AnimationLogic::SetProgress(float progress) {
    UpdateProgress(Stage::Clamp01(progress));
}

void LegacyAnimationLogic::Describe(Stage::Type<LegacyAnimationLogic>& type) {
    type.Base<AnimationLogic>()
        .Field("interpolate", &LegacyAnimationLogic::interpolate)
        .Field("interpolationSpeed", &LegacyAnimationLogic::interpolationSpeed);
}

void LegacyAnimationLogic::OnCreate() {
    m_animation = GetComponent<Stage::ClipPlayer>();
    // At speed 0 playing the clip does not advance it, so its time is left to the writes below.
    m_animation->DefaultState().speed = 0;
}

void LegacyAnimationLogic::OnEnable() {
    m_animation->Play();
}

void LegacyAnimationLogic::OnFrame() {
    if (!interpolate) return;
    float& time = m_animation->DefaultState().normalizedTime;
    // The step is scaled by the frame time: at a speed of 10, a frame of 0.02 seconds moves at
    // most 0.2 of the clip.
    time = Stage::MoveTowards(time, m_targetProgress, Stage::Time::Delta() * interpolationSpeed);
}

void LegacyAnimationLogic::UpdateProgress(float progress) {
    m_targetProgress = progress;
    if (!interpolate) m_animation->DefaultState().normalizedTime = progress;
}

}  // namespace Wendrake
