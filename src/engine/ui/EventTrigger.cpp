/*
 * Names the pointer events that a scene can answer, and decides from the listeners whether the
 * object takes drags.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/Type.h"

namespace Stage {

// Refuses any pointer event written in a scene and leaves the target untouched.
void Codec<PointerEvent>::Read(const Node& node, PointerEvent&, Reader&) {
    node.Fail("a pointer event cannot be written out: without 'with', a trigger passes its own");
}

void EventTrigger::Describe(Type<EventTrigger>& type) {
    type.Field("onPointerEnter", &EventTrigger::onPointerEnter)
        .Field("onPointerExit", &EventTrigger::onPointerExit)
        .Field("onPointerDown", &EventTrigger::onPointerDown)
        .Field("onPointerUp", &EventTrigger::onPointerUp)
        .Field("onPointerClick", &EventTrigger::onPointerClick)
        .Field("onBeginDrag", &EventTrigger::onBeginDrag)
        .Field("onDrag", &EventTrigger::onDrag)
        .Field("onEndDrag", &EventTrigger::onEndDrag);
}

bool EventTrigger::TakesDrags() const {
    // One drag event with a call or a handler is enough to claim drags; listeners for clicks or
    // hovering do not count.
    const auto isHeard = [](const Trigger& trigger) { return !trigger.Calls().empty() || trigger.HasHandlers(); };
    return isHeard(onBeginDrag) || isHeard(onDrag) || isHeard(onEndDrag);
}

}  // namespace Stage
