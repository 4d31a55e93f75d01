/*
 * Gives an action its way to the machine that hosts it, and through that to the owning object.
 * Finishing marks the visit and then tells the machine, which may change state at once.
 */
#include "engine/machines/Action.h"

#include "engine/core/Object.h"
#include "engine/machines/StateMachine.h"

namespace Stage {

StateMachine& Action::Machine() const {
    return static_cast<StateMachine&>(*Host());
}

Object& Action::Owner() const {
    return Host()->GetObject();
}

Object& Action::OwnerOr(const Var<Ref<Object>>& parameter) const {
    return parameter.IsNone() ? Owner() : **parameter;
}

SequenceHandle Action::StartSequence(Sequence sequence) const {
    return Host()->StartSequence(std::move(sequence));
}

void Action::SendEvent(std::string_view event) const {
    if (Host() && !event.empty()) Machine().SendEvent(event);
}

// Marked first, because Deliver may check right away whether all actions are finished. An empty
// event is delivered too, to prompt that check.
void Action::FinishWith(std::string_view event) {
    if (m_visit == Visit::Working) m_visit = Visit::Finished;
    if (Host()) Machine().Deliver(event);
}

Callback<> Action::FinishLater(EventName event) {
    return {this, [this, event] { FinishWith(event); }};
}

void RepeatableAction::Describe(Type<RepeatableAction>& type) {
    type.Field("everyFrame", &RepeatableAction::everyFrame);
}

void RepeatableAction::OnEnter() {
    Perform();
    if (!everyFrame) Finish();
}

}  // namespace Stage
