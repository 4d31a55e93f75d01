/*
 * Moves a progress between 0 and 1 at constant speed and hands the curve's value at that point to
 * the derived tween. Play and Rewind only set the end to run to and enable the component; the
 * frames then wait out the delay and do the moving. On arrival the tween disables itself, calls
 * back and, if it loops, sets off again.
 */
#include "toolkit/animation/AnimationBase.h"

#include <cmath>
#include <stdexcept>

#include "engine/Stage.h"
#include "engine/core/RealTime.h"

namespace Helper::Animation {

void AnimationBase::Describe(Stage::Type<AnimationBase>& type) {
    type.Field("m_playAtStart", &AnimationBase::m_playAtStart)
        .Field("m_duration", &AnimationBase::m_duration)
        .Field("m_curve", &AnimationBase::m_curve)
        .Field("m_delay", &AnimationBase::m_delay)
        .Field("m_type", &AnimationBase::m_type)
        .Field("m_loopDelay", &AnimationBase::m_loopDelay)
        .Operation(
            "Play", +[](AnimationBase& tween) { tween.Play(); })
        .Operation(
            "Rewind", +[](AnimationBase& tween) { tween.Rewind(); })
        .Operation("ResetProgress", &AnimationBase::ResetProgress)
        .Operation("SetFull", &AnimationBase::SetFull)
        .Operation("ResetAll", &AnimationBase::ResetAll)
        .Operation("Destroy", &AnimationBase::Destroy);
}

void AnimationBase::Transition(AnimationBase& from, AnimationBase& to, Stage::Callback<> callback) {
    // The next tween is held by Ref because this runs only once the rewind is over, frames later.
    from.Rewind({&from, [next = Stage::Ref(&to), callback = std::move(callback)] {
                     callback();
                     next->Play();
                 }});
}

void AnimationBase::Initialize(const Settings& settings) {
    ReadSetting(settings, "Duration", m_duration);
    // Set here too, since OnStart has already run when an existing tween gets new settings. A
    // duration of 4 gives 0.25 a second, and one of 0 arrives in a single step.
    if (settings.contains("Duration")) m_speed = m_duration == 0 ? Stage::infinity : 1 / m_duration;
    ReadSetting(settings, "Curve", m_curve);
    ReadSetting(settings, "Delay", m_delay);
    ReadSetting(settings, "Type", m_type);
    ReadSetting(settings, "Loop Delay", m_loopDelay);
}

void AnimationBase::ThrowWrongType(std::string_view key) {
    throw std::invalid_argument(fmt::format("The tween setting '{}' has the wrong type", key));
}

void AnimationBase::Play(Stage::Callback<> callback) {
    RunTowards(1, std::move(callback));
}

void AnimationBase::Rewind(Stage::Callback<> callback) {
    RunTowards(0, std::move(callback));
}

void AnimationBase::RunTowards(float end, Stage::Callback<> callback) {
    m_targetProgress = end;
    m_callback = std::move(callback);
    m_inRealTime = Stage::RealTime::Covers(*this);
    // The delay applies only when setting off from the opposite end, so a tween turned round
    // midway reacts at once.
    if (progress() == 1 - end) m_delayTimer = m_delay;
    SetEnabled(true);
}

void AnimationBase::ResetProgress(bool updateAnimation) {
    JumpTo(0, updateAnimation);
}

void AnimationBase::SetFull(bool updateAnimation) {
    JumpTo(1, updateAnimation);
}

// Leaves the end to run to and the enabled state alone, so a running tween carries on from here.
void AnimationBase::JumpTo(float end, bool updateAnimation) {
    m_progress = end;
    if (updateAnimation) UpdateAnimation(progress());
}

void AnimationBase::ResetAll() {
    // Does not update the object, which would move it to the old origin just before the present
    // value is captured as the new one.
    ResetProgress(false);
    SetValues();
}

void AnimationBase::Destroy() {
    Stage::Destroy(Stage::Ref<Component>(this));
}

// A component that was created before it may have told it to play already.
void AnimationBase::OnCreate() {
    SetEnabled(m_playAtStart || m_targetProgress != m_progress);
}

void AnimationBase::OnStart() {
    SetValues();
    if (m_duration != 0) m_speed = 1 / m_duration;
    if (m_playAtStart) Play();
}

void AnimationBase::OnPhysicsStep() {
    // Delays in game time count down here, those in real time in OnFrame, so that none is counted
    // twice.
    if (m_delayTimer > 0 && !m_inRealTime) m_delayTimer -= Stage::Time::Delta();
}

void AnimationBase::OnFrame() {
    const float seconds = m_inRealTime ? Stage::Time::RealDelta() : Stage::Time::Delta();
    if (m_delayTimer > 0 && m_inRealTime) m_delayTimer -= seconds;
    if (m_delayTimer > 0) return;
    // An infinite speed times a frame of no time would not be a number.
    const float step = std::isinf(m_speed) ? 1 : m_speed * seconds;
    m_progress = Stage::MoveTowards(m_progress, m_targetProgress, step);
    UpdateAnimation(progress());
    // Relies on MoveTowards landing exactly on its target without overshooting.
    if (m_progress == m_targetProgress) OnComplete();
}

void AnimationBase::OnComplete() {
    // Comes before the callback, which may start the tween again; disabling it afterwards would
    // undo that.
    SetEnabled(false);
    m_callback();
    if (m_type != Type::Loop) return;
    ResetProgress(false);
    Play(m_callback);
    // Comes after Play, which has just set the timer to the ordinary delay.
    m_delayTimer = m_loopDelay;
}

}  // namespace Helper::Animation
