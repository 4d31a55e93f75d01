/*
 * Two helpers for people who stand about: one turns a walker's nav agent off when it has settled
 * near a given point, the other sends a talk event when the player comes close.
 */
#include "scenes/levels/carnival/Bystanders.h"

#include "engine/Stage.h"
#include "engine/machines/StateMachine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "interaction/player/CharacterMotor.h"

namespace Wendrake {
namespace {

constexpr float focusRadius = 2;

}  // namespace

void SetObstacle::Describe(Stage::Type<SetObstacle>& type) {
    type.Field("checkDistance", &SetObstacle::checkDistance)
        .Field("pos", &SetObstacle::m_pos)
        .Operation("SetPosFocus", &SetObstacle::SetPosFocus);
}

void SetObstacle::SetPosFocus(Stage::Vec3 position) {
    m_pos = position;
    checkDistance = true;
}

void SetObstacle::OnStart() {
    m_agent = GetComponent<Stage::NavAgent>();
    m_characterMotor = GetComponent<CharacterMotor>();
}

void SetObstacle::OnFrame() {
    // Both must hold in the same frame: a walker that passes the point or stops 2 or more away
    // keeps its agent, and the watch goes on.
    if (!checkDistance || m_characterMotor->IsMoving()) return;
    if (Stage::Distance(GetTransform().Position(), m_pos) >= focusRadius) return;
    m_agent->SetEnabled(false);
    // Ends the watch, so the agent is switched off once for each SetPosFocus.
    checkDistance = false;
}

void TriggerFiction::Describe(Stage::Type<TriggerFiction>& type) {
    type.Field("talkLogic", &TriggerFiction::talkLogic).Field("personnage", &TriggerFiction::personnage);
}

void TriggerFiction::OnTriggerEnter(Stage::Collider& other) {
    // The player is known by its object's name, so renaming that object would silence the talk.
    if (other.Name() != "Player") return Stage::Log::Info("{}", other.Name());
    talkLogic->SendEvent(personnage == Personnage::Enfant ? "Enfant_00" : "Fabriquant");
}

}  // namespace Wendrake
