/*
 * Reveals elements by sending an event to the state machine at the given index.
 */
#include "scenes/effects/RevealAnimationManager.h"

#include "engine/Stage.h"
#include "engine/machines/StateMachine.h"

namespace Wendrake {

void FSM_RAM::Describe(Stage::Type<FSM_RAM>& type) {
    type.Field("FSMs", &FSM_RAM::FSMs)
        .Field("loomworkEvent", &FSM_RAM::loomworkEvent)
        .Operation("RevealObjectAtIndex", &FSM_RAM::RevealObjectAtIndex);
}

std::vector<Stage::Ref<Stage::Transform>> FSM_RAM::GetTransforms() const {
    std::vector<Stage::Ref<Stage::Transform>> transforms;
    // The order of `FSMs` is kept, since callers pass a place in this list back to
    // RevealObjectAtIndex.
    for (const Stage::Ref<Stage::StateMachine>& machine : FSMs) transforms.emplace_back(&machine->GetTransform());
    return transforms;
}

void FSM_RAM::RevealObjectAtIndex(int index) {
    // An index outside the list throws.
    FSMs.at(index)->SendEvent(loomworkEvent);
}

}  // namespace Wendrake
