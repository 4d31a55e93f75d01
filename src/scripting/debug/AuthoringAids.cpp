/*
 * Separate helpers for building scenes: one forwards a key press to a state machine, one logs from
 * an animator state, one destroys its own object on creation, and one just holds a note.
 */
#include "scripting/debug/AuthoringAids.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/machines/StateMachine.h"

namespace Wendrake {

void carnavalDebug::Describe(Stage::Type<carnavalDebug>& type) {
    type.Field("fSM", &carnavalDebug::fSM);
}

void carnavalDebug::OnFrame() {
    if (Stage::Input::KeyPressed(Stage::Key::Right)) fSM->SendEvent("Activate");
}

void DebugStateMachine::Describe(Stage::Type<DebugStateMachine>& type) {
    type.Field("message", &DebugStateMachine::message).AsShorthand();
}

void DebugStateMachine::OnStateEnter(Stage::Animator& animator, const Stage::AnimatorStateInfo&) {
    Stage::Log::Info(animator, "{}", message);
}

void KillOnAwakeInBuild::OnCreate() {
    // The component goes down with its object, so nothing may use its members after this call.
    Stage::DestroyNow(&GetObject());
}

void Commentaire::Describe(Stage::Type<Commentaire>& type) {
    type.Field("comment", &Commentaire::comment).AsShorthand();
}

}  // namespace Wendrake
