/*
 * Runs reactions in two ways. The plain one checks validity and acts within the call, while the
 * delayed one starts a sequence that waits first. `Init` must come before a delayed `React`,
 * because it prepares the wait.
 */
#include "interaction/interactables/Reaction.h"

#include "engine/Stage.h"
#include "interaction/interactables/Interactor.h"
#include "interaction/player/PlayerController.h"

namespace Wendrake {

void Reaction::React(Interactor& interactor) {
    if (IsValid(interactor)) ImmediateReaction(interactor);
}

void DelayedReaction::Describe(Stage::Type<DelayedReaction>& type) {
    type.Field("delay", &DelayedReaction::delay);
}

void DelayedReaction::Init() {
    m_wait = Stage::Seconds(delay);
    SpecificInit();
}

void DelayedReaction::React(Interactor& interactor) {
    // Each call starts its own sequence, so two calls give two reactions. The sequence outlives
    // this call and therefore takes a `Ref`.
    StartSequence(ReactAfterDelay(&interactor));
}

Stage::Sequence DelayedReaction::ReactAfterDelay(Stage::Ref<Interactor> interactor) {
    co_await m_wait;
    ImmediateReaction(*interactor);
}

bool PlayerOnlyReaction::IsValid(const Interactor& interactor) const {
    return interactor.GetObject().HasTag(playerTag);
}

}  // namespace Wendrake
