/*
 * Compares the path hash of the animator's current state with the stored one in each frame, and
 * turns the result into enter, update and exit calls for derived classes.
 */
#include "interaction/animation/StateBehavior.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "toolkit/utilities/ComponentExtensions.h"

namespace Wendrake {

void StateBehavior::Describe(Stage::Type<StateBehavior>& type) {
    type.Field("m_animator", &StateBehavior::m_animator)
        .Field("m_stateHash", &StateBehavior::m_stateHash)
        .Field("m_indexLayer", &StateBehavior::m_indexLayer);
}

void StateBehavior::OnAuthoringReset() {
    m_animator = ComponentExtensions::GetNearestComponent<Stage::Animator>(*this);
}

void StateBehavior::OnFrame() {
    const bool inState = m_animator->CurrentState(m_indexLayer).pathHash == m_stateHash;
    // `std::exchange` stores the new value and returns the old one, so a hook runs only on a
    // change. Outside, inside, inside, outside gives enter in the second frame and exit in the
    // fourth, which gets no update.
    if (std::exchange(m_entered, inState) != inState) inState ? OnStateEnter() : OnStateExit();
    if (inState) BehaviorUpdate();
}

}  // namespace Wendrake
