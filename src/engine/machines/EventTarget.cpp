/*
 * Works out which machines a target means when the event is sent, then sends it to each in turn.
 */
#include "engine/machines/EventTarget.h"

#include "engine/Stage.h"
#include "engine/machines/StateMachine.h"

namespace Stage {

void EventTarget::Send(std::string_view event, StateMachine& sender) const {
    if (event.empty()) return;
    for (const Ref<StateMachine>& machine : Receivers(sender)) {
        // An earlier receiver's reaction may have destroyed a later one, so each ref is tested
        // just before use.
        if (machine) machine->SendEvent(event);
    }
}

Ref<Object> EventTarget::TargetObject() const {
    return Value::Of(*m_target).As<Ref<Object>>().value();
}

std::vector<Ref<StateMachine>> EventTarget::Receivers(StateMachine& sender) const {
    if (m_isEveryMachine) return FindComponents<StateMachine>();
    // Only a target that was not given means the sender. One that is given but names nothing
    // yields no receivers.
    if (m_target.IsNone()) return {&sender};
    // A machine named directly gets the event alone, without the others on its object.
    if (const Ref<StateMachine> machine = m_target.Get().As<StateMachine>()) return {machine};
    const Ref<Object> object = TargetObject();
    return object ? object->GetComponents<StateMachine>() : std::vector<Ref<StateMachine>>();
}

void Codec<EventTarget>::Read(const Node& node, EventTarget& target, Reader& reader) {
    target.m_isEveryMachine = node.Tag() == "!all";
    if (!target.m_isEveryMachine) reader.Read(node, target.m_target);
}

void Codec<EventTarget>::Copy(const EventTarget& original, EventTarget& copy, const Links& links) {
    copy.m_isEveryMachine = original.m_isEveryMachine;
    CopyValue(original.m_target, copy.m_target, links);
}

}  // namespace Stage
