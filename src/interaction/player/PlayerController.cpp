#include "interaction/player/PlayerController.h"

#include "engine/Stage.h"
#include "engine/machines/Globals.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "interaction/player/CharacterMotor.h"

namespace Wendrake {
namespace {

using Stage::PointerEvent;
using Stage::Vec3;

constexpr float navMeshSampleDistance = 4;
constexpr float searchStep = 0.5f;
constexpr int briskSpeedLevel = 1;

}  // namespace

void PlayerController::Describe(Stage::Type<PlayerController>& type) {
    type.Field("m_motor", &PlayerController::m_motor)
        .Field("forceKeepItem", &PlayerController::forceKeepItem)
        .Field("walkLayer", &PlayerController::walkLayer)
        .Operation("OnPointerEnter", &PlayerController::OnPointerEnter)
        .Operation("OnPointerMove", &PlayerController::OnPointerMove)
        .Operation("OnPointerExit", &PlayerController::OnPointerExit)
        .Operation("OnGroundClick", &PlayerController::OnGroundClick)
        .Operation("TogglePlayerInteractivity", Stage::Overload<bool>(&PlayerController::TogglePlayerInteractivity))
        .Operation("ForceKeepItem", &PlayerController::ForceKeepItem)
        .Operation("OnPlayerInteractableClick", &PlayerController::OnPlayerInteractableClick);
}

Stage::Ref<PlayerController> PlayerController::currentPlayer() {
    if (!Current()) SetCurrent(Stage::FindComponent<PlayerController>());
    return Current().As<PlayerController>();
}

void PlayerController::OnAuthoringReset() {
    m_motor = GetComponent<CharacterMotor>();
}

void PlayerController::OnStart() {
    Stage::Object::Create("Player Target");
    m_motor->SetSpeedLevel(briskSpeedLevel);
    SetCurrent(this);
}

bool PlayerController::canMove() const {
    return !m_inputLocks && !Stage::Globals::Get<bool>("Paused");
}

bool PlayerController::Accepts(const PointerEvent& event) const {
    return IsEnabled() && canMove() && event.button == Stage::PointerButton::Left;
}

void PlayerController::OnPointerEnter(const PointerEvent& event) {
    if (!Accepts(event)) return;
    OnPointerMove(event);
    OnClick.Raise();
}

void PlayerController::OnPointerMove(const PointerEvent& event) {
    if (!Accepts(event)) return;
    m_press = event;
}

void PlayerController::OnPointerExit(const PointerEvent& event) {
    if (event.button != Stage::PointerButton::Left) return;
    m_press.reset();
}

void PlayerController::OnGroundClick(const PointerEvent& event) {
    if (!IsEnabled() || !canMove()) return;
    MoveToPointer(event);
}

void PlayerController::OnFrame() {
    if (m_motor->positionOverridenTimer > 0) {
        m_motor->positionOverridenTimer -= Stage::Time::Delta();
    } else if (m_press) {
        MoveToPointer(PointerEvent(*m_press));
    }
}

void PlayerController::MoveToPointer(const PointerEvent& event) {
    if (!Accepts(event)) return;
    const Stage::Camera& camera = *Stage::Camera::Main();
    const Vec3 cameraPosition = camera.GetTransform().Position();
    if (Stage::Same(event.position, m_previousPointerPosition) && Stage::Same(cameraPosition, m_previousCameraPosition))
        return;

    const auto hit = Stage::Physics::Raycast(camera.ScreenPointToRay(event.position), Stage::infinity, walkLayer);
    if (!hit && event.hit.worldPosition == Vec3(0)) return;
    m_previousCameraPosition = cameraPosition;
    m_previousPointerPosition = event.position;

    const Vec3 touched = hit ? hit->point : event.hit.worldPosition;
    const Vec3 target = Stage::Navigation::SamplePosition(touched, navMeshSampleDistance).value_or(touched);
    m_motor->SetDestination(target);
    onGroundTargeted.Raise(target);
}

void PlayerController::TogglePlayerInteractivity(bool interactive, bool stopWalk) {
    m_inputLocks = !interactive;
    if (m_inputLocks && stopWalk) {
        m_press.reset();
        m_motor->Stop();
        m_motor->PlayStopEvent();
    }
    GetComponent<Stage::Animator>()->applyRootMotion = interactive;
}

void PlayerController::OnPlayerInteractableClick() {
    if (forceKeepItem) return;
    m_motor->Stop();
}

Vec3 PlayerController::GetNearestNavmeshPos(Vec3 position) const {
    const Vec3 character = GetTransform().Position();
    const int steps = Stage::CeilToInt(Stage::Distance(position, character) / searchStep);
    for (int step = 0; step <= steps; ++step) {
        const Vec3 probe = Stage::MoveTowards(position, character, static_cast<float>(step) * searchStep);
        if (const auto ground = Stage::Navigation::SamplePosition(probe, navMeshSampleDistance)) return *ground;
    }
    return character;
}

}  // namespace Wendrake
