/*
 * Varies animator states at random as they are entered. Three of the behaviours act at once on
 * entry: one draws a cycle offset and a speed, one an integer, and one the moment at which a state
 * starts. The last draws a waiting time on entry, counts it down in the updates and then launches
 * one parameter picked from its list.
 */
#include "interaction/animation/RandomBehaviours.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "toolkit/utilities/GenericExtensions.h"

namespace Wendrake {

void OffsetCycleOnStart::OnStateEnter(Stage::Animator& animator, const Stage::AnimatorStateInfo&) {
    constexpr float slowest = 0.6f;
    constexpr float fastest = 1.4f;
    // Both names are fixed here, so the controller needs float parameters called exactly this.
    animator.SetFloat("CycleOffset", Stage::Random::Value());
    animator.SetFloat("Speed", Stage::Random::Range(slowest, fastest));
}

void RandomiseIntParameter::Describe(Stage::Type<RandomiseIntParameter>& type) {
    type.Field("min", &RandomiseIntParameter::min)
        .Field("max", &RandomiseIntParameter::max)
        .Field("paraName", &RandomiseIntParameter::paraName);
}

void RandomiseIntParameter::OnStateEnter(Stage::Animator& animator, const Stage::AnimatorStateInfo&) {
    // The upper bound is exclusive, so 1 is added to let the maximum be drawn: a min of 1 and a
    // max of 3 call Range(1, 4), which gives 1, 2 or 3. Capping the maximum below the largest int
    // first keeps that addition from overflowing.
    animator.SetInt(paraName, Stage::Random::Range(min, std::min(max, std::numeric_limits<int>::max() - 1) + 1));
}

void RandomizeStateStart::Describe(Stage::Type<RandomizeStateStart>& type) {
    type.Field("stateName", &RandomizeStateStart::stateName).AsShorthand().Field("hash", &RandomizeStateStart::hash);
}

void RandomizeStateStart::OnAuthoringEdit() {
    // An empty name leaves the hash as it is, so one entered directly is kept. OnStateEnter reads
    // only the hash, so code that changes the name must update the hash too.
    if (!stateName.empty()) hash = Stage::NameHash(stateName);
}

void RandomizeStateStart::OnStateEnter(Stage::Animator& animator, const Stage::AnimatorStateInfo& state) {
    animator.Play(hash, state.layer, Stage::Random::Value());
}

void CallParameterRandom::Parameter::Describe(Stage::Type<Parameter>& type) {
    type.Field("name", &Parameter::name)
        .AsShorthand()
        .Field("parameterType", &Parameter::parameterType)
        .Field("floatValue", &Parameter::floatValue)
        .Field("intValue", &Parameter::intValue)
        .Field("boolValue", &Parameter::boolValue);
}

void CallParameterRandom::Parameter::Launch(Stage::Animator& animator) const {
    if (name.empty()) return;
    // Only the value field that matches the type is read; the others may hold anything.
    switch (parameterType) {
        case Stage::AnimatorParameterType::Float: return animator.SetFloat(name, floatValue);
        case Stage::AnimatorParameterType::Int: return animator.SetInt(name, intValue);
        case Stage::AnimatorParameterType::Bool: return animator.SetBool(name, boolValue);
        case Stage::AnimatorParameterType::Trigger: return animator.SetTrigger(name);
    }
}

void CallParameterRandom::Describe(Stage::Type<CallParameterRandom>& type) {
    type.Field("parameters", &CallParameterRandom::parameters).Field("timeRandom", &CallParameterRandom::timeRandom);
}

void CallParameterRandom::OnStateEnter(Stage::Animator&, const Stage::AnimatorStateInfo&) {
    m_timer = Stage::Random::Range(timeRandom.x, timeRandom.y);
    // Arms the behaviour again. Without this, a second stay in the state would find the flag still
    // set and do nothing.
    m_triggered = false;
}

void CallParameterRandom::OnStateUpdate(Stage::Animator& animator, const Stage::AnimatorStateInfo&) {
    if (m_triggered) return;
    m_timer -= Stage::Time::Delta();
    // The flag is set even if the list is empty or the pick has no name, so that stay's one launch
    // is used up either way.
    m_triggered = m_timer <= 0;
    if (m_triggered && !parameters.empty()) GenericExtensions::GetRandom(parameters).Launch(animator);
}

}  // namespace Wendrake
