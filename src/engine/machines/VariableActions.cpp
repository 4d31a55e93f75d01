/*
 * Lists the fields through which scene data configures the variable actions, and picks the event
 * that a comparison sends.
 */
#include "engine/machines/VariableActions.h"

#include "engine/core/Type.h"

namespace Stage::Actions {

void SetVariable::Describe(Type<SetVariable>& type) {
    type.Base<RepeatableAction>().Field("variable", &SetVariable::variable).Field("value", &SetVariable::value);
}

void AddToVariable::Describe(Type<AddToVariable>& type) {
    type.Base<RepeatableAction>()
        .Field("variable", &AddToVariable::variable)
        .AsShorthand()
        .Field("amount", &AddToVariable::amount);
}

void CompareVariable::Describe(Type<CompareVariable>& type) {
    type.Base<RepeatableAction>()
        .Field("variable", &CompareVariable::variable)
        .Field("value", &CompareVariable::value)
        .Field("equal", &CompareVariable::equal)
        .Field("different", &CompareVariable::different)
        .Field("less", &CompareVariable::less)
        .Field("greater", &CompareVariable::greater);
}

const EventName& CompareVariable::Verdict() const {
    // Equality comes first and works for every kind, so an int 2 and a float 2.0 count as equal
    // before any ordering is tried.
    if (*variable == *value) return equal;
    const std::optional<float> left = variable.Get().As<float>();
    const std::optional<float> right = value.Get().As<float>();
    if (!left || !right) return different;
    // With 3 against 5 this picks `less`; if that event has no name, `different` is sent instead.
    const EventName& order = *left < *right ? less : greater;
    return order.empty() ? different : order;
}

}  // namespace Stage::Actions
