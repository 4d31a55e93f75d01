/*
 * Holds the state of a character who takes actions: what it holds, whether it is busy and whether
 * its walk is forced. Both the busy flag and the forced walk are ended by sequences that poll once
 * a frame. `OnDisable` ends them by hand.
 */
#include "interaction/interactables/Interactor.h"

#include <utility>

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "interaction/items/Inventory.h"
#include "interaction/items/Item.h"
#include "interaction/player/CharacterMotor.h"
#include "interaction/player/PlayerController.h"
#include "toolkit/utilities/ComponentExtensions.h"
#include "world/states/StateCollections.h"

namespace Wendrake {

void Interactor::Describe(Stage::Type<Interactor>& type) {
    type.Field("m_animator", &Interactor::m_animator)
        .Field("m_inventory", &Interactor::m_inventory)
        .Field("m_motor", &Interactor::m_motor)
        .Field("m_states", &Interactor::m_states)
        .Field("controller", &Interactor::controller);
}

void Interactor::OnAuthoringReset() {
    using ComponentExtensions::GetNearestComponent;
    m_animator = GetNearestComponent<Stage::Animator>(*this);
    m_motor = GetNearestComponent<CharacterMotor>(*this);
    m_states = GetNearestComponent<StateCollection>(*this);
}

// Deactivating the character, as a teleport does, stops the sequences that would have ended both.
void Interactor::OnDisable() {
    m_isInteracting = false;
    EndForcedWalk();
}

Stage::Ref<Item> Interactor::HeldItem() const {
    return m_inventory ? m_inventory->GetItem() : nullptr;
}

bool Interactor::HoldsAnyOf(int properties) const {
    const Stage::Ref<Item> item = HeldItem();
    // One shared bit is enough: flags 6 against a mask of 2 give 2, so true; against 1 they give
    // 0.
    return item && (item->currentState().properties() & properties) != 0;
}

void Interactor::SetInteracting(bool interacting) {
    // An inactive character stays free, since no sequence could run there to clear the flag.
    m_isInteracting = interacting && GetObject().IsActive();
    if (m_isInteracting) StartSequence(WaitForLocomotion());
}

// The test comes before the first wait, so without an animator the flag is cleared at once.
Stage::Sequence Interactor::WaitForLocomotion() {
    const int locomotion = Stage::NameHash("Locomotion");
    while (m_animator && m_animator->CurrentState().tagHash != locomotion) co_await Stage::NextFrame();
    m_isInteracting = false;
}

void Interactor::BeginForcedWalk() {
    // The controller is tested first, so without one the flag stays false. A second call during a
    // forced walk returns here and neither joins nor watches twice.
    if (!controller || std::exchange(m_isWalkForced, true)) return;
    controller->SetEnabled(false);
    // Call this after the destination was set; otherwise that very order would end the forced
    // walk.
    m_motor->onDestinationSet.Join(this, &Interactor::EndForcedWalk);
    StartSequence(WatchForcedWalk());
}

// A walk can also lose its arrival callback without getting a new destination.
Stage::Sequence Interactor::WatchForcedWalk() {
    while (m_isWalkForced && !m_motor->atDestination) co_await Stage::NextFrame();
    EndForcedWalk();
}

void Interactor::EndForcedWalk() {
    // A new destination, the arrival and `OnDisable` can all lead here. The first one clears the
    // flag and does the work, and the rest return.
    if (!std::exchange(m_isWalkForced, false)) return;
    if (m_motor) m_motor->onDestinationSet.Leave(this, &Interactor::EndForcedWalk);
    if (controller) controller->SetEnabled(true);
}

}  // namespace Wendrake
