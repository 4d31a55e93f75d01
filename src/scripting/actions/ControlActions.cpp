/*
 * Small actions that switch a collider, place an animator at a given time, or send an event
 * depending on the build. EnableCollider and CheckDefineSymbol run once on entry, while
 * SetAnimatorTime puts its work in Perform and leaves the repeating to its base class.
 */
#include "scripting/actions/ControlActions.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace Wendrake::Loomwork::Actions {

void EnableCollider::Describe(Stage::Type<EnableCollider>& type) {
    type.Field("collider", &EnableCollider::collider).Field("enabled", &EnableCollider::enabled);
}

void EnableCollider::OnEnter() {
    if (!*collider) return;
    collider->SetEnabled(enabled);
    Finish();
}

void SetAnimatorTime::Describe(Stage::Type<SetAnimatorTime>& type) {
    type.Base<RepeatableAction>()
        .Field("gameObject", &SetAnimatorTime::gameObject)
        .Field("playbackTime", &SetAnimatorTime::playbackTime);
}

void SetAnimatorTime::Perform() {
    Stage::Animator& animator = *OwnerOr(gameObject).GetComponent<Stage::Animator>();
    // Replays the state that is current at this moment, so only the time within it changes and no
    // transition is asked for.
    animator.PlayAtSeconds(animator.CurrentState().pathHash, 0, *playbackTime);
}

}  // namespace Wendrake::Loomwork::Actions

namespace Tamberlo::Loomwork::Actions {

void CheckDefineSymbol::Describe(Stage::Type<CheckDefineSymbol>& type) {
    type.Field("eventTarget", &CheckDefineSymbol::eventTarget)
        .Field("sendEvent", &CheckDefineSymbol::sendEvent)
        .Field("DefineSymbol", &CheckDefineSymbol::DefineSymbol);
}

void CheckDefineSymbol::OnEnter() {
    // Only these two symbols count as true. Any other, the default Editor included, finishes
    // without sending the event.
    const bool holdsForThisBuild = DefineSymbol == Symbol::Android || DefineSymbol == Symbol::Mobile;
    if (holdsForThisBuild) eventTarget.Send(sendEvent, Machine());
    Finish();
}

}  // namespace Tamberlo::Loomwork::Actions
