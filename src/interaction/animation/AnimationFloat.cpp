/*
 * Moves a number towards 0 or 1 at a constant rate, once a delay has passed. RunTo picks the
 * target and enables the component; OnFrame counts the delay, moves the value and disables the
 * component on arrival.
 */
#include "interaction/animation/AnimationFloat.h"

#include "engine/Stage.h"

namespace Wendrake {

void AnimationFloat::Describe(Stage::Type<AnimationFloat>& type) {
    type.Field("m_speed", &AnimationFloat::m_speed)
        .Field("m_curve", &AnimationFloat::m_curve)
        .Field("m_delay", &AnimationFloat::m_delay)
        .Field("m_value", &AnimationFloat::m_value)
        .Operation("Play", &AnimationFloat::Play)
        .Operation("Rewind", &AnimationFloat::Rewind);
}

void AnimationFloat::Init(const Settings& settings) {
    // A duration of 0.5 gives a speed of 2, and a duration of 0 gives infinity, which OnFrame
    // turns into a jump.
    if (settings.contains("Duration")) m_speed = 1 / std::get<float>(settings.at("Duration"));
    if (settings.contains("Curve")) m_curve = std::get<Stage::Curve>(settings.at("Curve"));
    if (settings.contains("Delay")) m_delay = std::get<float>(settings.at("Delay"));
}

void AnimationFloat::RunTo(float target) {
    m_target = target;
    // Turning round midway, say at 0.4, leaves the timer alone, so a delay already waited out is
    // not repeated.
    if (m_value == 1 - target) m_delayTimer = 0;
    SetEnabled(true);
}

void AnimationFloat::OnFrame() {
    if (m_delayTimer < m_delay) {
        m_delayTimer += Stage::Time::Delta();
        return;
    }
    // Infinity times a frame time of 0 would be NaN, hence the separate case.
    m_value = std::isinf(m_speed) ? m_target : Stage::MoveTowards(m_value, m_target, m_speed * Stage::Time::Delta());
    if (m_value == m_target) SetEnabled(false);
}

}  // namespace Wendrake
