/*
 * Writes authored values to an animator, addressing each parameter by the hash of its name. The
 * hashes are worked out when the component is edited, and SetParameters relies on them later
 * without looking at the names. Both passes go through ForEachParameter, which applies one visitor
 * to the four lists.
 */
#include "interaction/animation/SetAnimatorParameters.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"

namespace Wendrake {

void SetAnimatorParameters::GenericParameter::Describe(Stage::Type<GenericParameter>& type) {
    type.Field("name", &GenericParameter::name).AsShorthand().Field("nameHash", &GenericParameter::nameHash);
}

void SetAnimatorParameters::GenericParameter::UpdateNameHash() {
    nameHash = Stage::NameHash(name);
}

template <class Value>
void SetAnimatorParameters::ValueParameter<Value>::Describe(Stage::Type<ValueParameter>& type) {
    // The template keyword is required because the type of this argument depends on Value.
    type.template Base<GenericParameter>().Field("value", &ValueParameter::value);
}

// The animator has a separate setter for each type, so each value type gets its own
// specialization. There is no general definition to fall back on: a new value type needs one here,
// above SetParameters, which uses them.
template <>
void SetAnimatorParameters::FloatParameter::SetValue(Stage::Animator& animator) const {
    animator.SetFloat(nameHash, value);
}

template <>
void SetAnimatorParameters::IntParameter::SetValue(Stage::Animator& animator) const {
    animator.SetInt(nameHash, value);
}

template <>
void SetAnimatorParameters::BoolParameter::SetValue(Stage::Animator& animator) const {
    animator.SetBool(nameHash, value);
}

void SetAnimatorParameters::TriggerParameter::SetValue(Stage::Animator& animator) const {
    animator.SetTrigger(nameHash);
}

void SetAnimatorParameters::Describe(Stage::Type<SetAnimatorParameters>& type) {
    using Self = SetAnimatorParameters;
    type.Field("animator", &Self::animator)
        .Field("floatParameters", &Self::floatParameters)
        .Field("intParameters", &Self::intParameters)
        .Field("boolParameters", &Self::boolParameters)
        .Field("triggersParameters", &Self::triggersParameters)
        .Field("setParametersOnStart", &Self::setParametersOnStart)
        .Field("setParametersOnEnable", &Self::setParametersOnEnable)
        .Operation("SetParameters", &Self::SetParameters);
}

// The visitor is generic because the lists hold different types. Triggers come last, so the values
// have been written by the time a trigger is set.
void SetAnimatorParameters::ForEachParameter(const auto& visit) {
    std::ranges::for_each(floatParameters, visit);
    std::ranges::for_each(intParameters, visit);
    std::ranges::for_each(boolParameters, visit);
    std::ranges::for_each(triggersParameters, visit);
}

void SetAnimatorParameters::OnAuthoringReset() {
    animator = GetComponent<Stage::Animator>();
}

void SetAnimatorParameters::OnAuthoringEdit() {
    // Taking the shared base by reference lets one lambda serve the four lists and change the
    // stored entries rather than copies.
    ForEachParameter([](GenericParameter& parameter) { parameter.UpdateNameHash(); });
}

void SetAnimatorParameters::OnCreate() {
    // Despite the flag's name, this happens on creation. With both flags on, creation and enabling
    // each apply the values.
    if (setParametersOnStart) SetParameters();
}

void SetAnimatorParameters::OnEnable() {
    if (setParametersOnEnable) SetParameters();
}

void SetAnimatorParameters::SetParameters() {
    // The parameter must keep its concrete type here, since SetValue is not virtual and the base
    // does not have it.
    ForEachParameter([this](const auto& parameter) { parameter.SetValue(*animator); });
}

}  // namespace Wendrake
