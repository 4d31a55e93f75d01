/*
 * Stops, teleports, turns or reroutes a character when a state is entered. StopPlayer,
 * TeleportActor and SetNavmeshMask do their work in OnEnter, while TurnBack sets a destination
 * there and then waits over frames for arrival or for a different destination. TurnBack keeps its
 * motor in m_motor so that every way out of the state undoes the same subscription and player
 * lock.
 */
#include "scripting/actions/CharacterActions.h"

#include "engine/Stage.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "interaction/player/CharacterMotor.h"
#include "interaction/player/PlayerController.h"

namespace Wendrake::Loomwork::Actions {

void StopPlayer::Describe(Stage::Type<StopPlayer>& type) {
    type.Field("CanMove", &StopPlayer::CanMove).Field("stopWalk", &StopPlayer::stopWalk);
}

void StopPlayer::OnEnter() {
    // The player is searched for by tag until one is found, then reused on later entries.
    if (!m_player) {
        const Stage::Ref<Stage::Object> tagged = Stage::FindTagged("Player");
        if (tagged) m_player = tagged->GetComponent<PlayerController>();
    }
    if (!m_player) return;
    m_player->TogglePlayerInteractivity(*CanMove, *stopWalk);
    Finish();
}

void TeleportActor::Describe(Stage::Type<TeleportActor>& type) {
    type.Field("teleportPlayer", &TeleportActor::teleportPlayer)
        .Field("targetToMove", &TeleportActor::targetToMove)
        .Field("targetPosition", &TeleportActor::targetPosition)
        .AsShorthand()
        .Field("copyRotation", &TeleportActor::copyRotation);
}

// The actor is moved while it is switched off, so that its agent, body and animator all start afresh at the new place.
void TeleportActor::OnEnter() {
    constexpr float meshReach = 5;
    Stage::Object& actor = *teleportPlayer ? PlayerController::currentPlayer()->GetObject() : targetToMove->GetObject();
    // Asked before the actor is switched off. An actor whose agent is disabled keeps the exact
    // target position.
    const bool walks = actor.GetComponent<Stage::NavAgent>()->IsEnabled();
    const Stage::Vec3 wanted = targetPosition->Position();
    // A walker whose target lies 2 units off the mesh lands on the sampled mesh point. With no
    // mesh within 5 units it goes to the raw target.
    const Stage::Vec3 point = walks ? Stage::Navigation::SamplePosition(wanted, meshReach).value_or(wanted) : wanted;

    actor.SetActive(false);
    actor.GetTransform().SetPosition(point);
    if (*copyRotation) actor.GetTransform().SetRotation(targetPosition->Rotation());
    actor.SetActive(true);
    Finish();
}

void TurnBack::Describe(Stage::Type<TurnBack>& type) {
    type.Field("characterMotor", &TurnBack::characterMotor)
        .Field("target", &TurnBack::target)
        .Field("backDistance", &TurnBack::backDistance)
        .Field("disablePlayerDuring", &TurnBack::disablePlayerDuring);
}

void TurnBack::OnEnter() {
    constexpr float gazeBeyond = 5;
    m_motor = *characterMotor;
    const Stage::Vec3 position = m_motor->GetTransform().Position();
    const Stage::Vec3 away = Stage::Normalized(position - OwnerOr(target).GetTransform().Position());
    // The gaze point lies on the same line as the destination but further out, so the character
    // ends up with its back to the target. With a backDistance of 0.5 it walks 0.5 and looks at a
    // point 5.5 from its start.
    m_motor->SetPositionAndLookAt(position + away * *backDistance, position + away * (*backDistance + gazeBeyond));
    // Joined only after the motor has its destination, so that a notification from the action's
    // own request cannot end it at once.
    m_motor->onDestinationSet.Join(this, &TurnBack::End);
    EnablePlayer(false);
}

void TurnBack::OnFrame() {
    if (!m_motor || m_motor->atDestination) End();
}

void TurnBack::End() {
    LetGo();
    Finish();
}

// Reached from End and again from OnExit, so it must stand being run twice. OnExit covers a state
// that is left before the character arrives.
void TurnBack::LetGo() {
    if (!m_motor) return;
    m_motor->onDestinationSet.Leave(this, &TurnBack::End);
    EnablePlayer(true);
}

void TurnBack::EnablePlayer(bool enabled) const {
    // A motor without a PlayerController belongs to some other character, and then nothing is
    // locked.
    const auto player = m_motor->GetComponent<PlayerController>();
    if (player && *disablePlayerDuring) player->SetEnabled(enabled);
}

void SetNavmeshMask::Describe(Stage::Type<SetNavmeshMask>& type) {
    type.Field("navmeshAgent", &SetNavmeshMask::navmeshAgent).Field("mask", &SetNavmeshMask::mask);
}

void SetNavmeshMask::OnEnter() {
    navmeshAgent->areaMask = *mask;
    Finish();
}

}  // namespace Wendrake::Loomwork::Actions
