/*
 * Stores the new state of the switch, then raises the general event followed by the one for that
 * state. Executing the state it already has raises both again.
 */
#include "toolkit/utilities/OnOffEvent.h"

#include "engine/Stage.h"

namespace Helper::Utilities {

void OnOffEvent::Describe(Stage::Type<OnOffEvent>& type) {
    type.Field("on", &OnOffEvent::on)
        .Field("onExecute", &OnOffEvent::onExecute)
        .Field("onOn", &OnOffEvent::onOn)
        .Field("onOff", &OnOffEvent::onOff)
        .Operation("Execute", Stage::Overload<>(&OnOffEvent::Execute))
        .Operation("Execute", Stage::Overload<bool>(&OnOffEvent::Execute));
}

void OnOffEvent::Execute(bool value) {
    // Set before the events, so that a listener reading `on` sees the new state.
    on = value;
    onExecute.Raise(value);
    (value ? onOn : onOff).Raise();
}

}  // namespace Helper::Utilities
