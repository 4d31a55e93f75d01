/*
 * Sends the character to where the player presses, and shows the panels for the item in hand and
 * for interactables. The pointer handlers keep the current press in `m_press`; `OnFrame` passes it
 * to `MoveToPointer`, which looks for a place on the nav mesh and hands it to the motor. A tap
 * reaches `MoveToPointer` directly through `OnGroundClick`. Pause and the input lock meet in
 * `canMove`, which both paths consult. `OnStart` must run before a panel can be shown, as it
 * fetches `m_interactionPanel`.
 */
#include "interaction/player/PlayerController.h"

#include "engine/Stage.h"
#include "engine/machines/Globals.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "interaction/interactables/Interactable.h"
#include "interaction/interactables/Interactor.h"
#include "interaction/interactables/ReactionCollection.h"
#include "interaction/interactables/panels/InteractionPanels.h"
#include "interaction/items/Inventory.h"
#include "interaction/player/CharacterMotor.h"
#include "toolkit/utilities/ComponentExtensions.h"

namespace Wendrake {
namespace {

using Stage::PointerEvent;
using Stage::Vec3;

constexpr float navMeshSampleDistance = 4;
constexpr float searchStep = 0.5f;
constexpr int briskSpeedLevel = 1;
constexpr float itemPanelHeight = 2.7f;

}  // namespace

void PlayerController::Describe(Stage::Type<PlayerController>& type) {
    type.Field("m_motor", &PlayerController::m_motor)
        .Field("m_interactor", &PlayerController::m_interactor)
        .Field("m_inventory", &PlayerController::m_inventory)
        .Field("m_dropItemAction", &PlayerController::m_dropItemAction)
        .Field("forceKeepItem", &PlayerController::forceKeepItem)
        .Field("walkLayer", &PlayerController::walkLayer)
        .Operation("OnPointerEnter", &PlayerController::OnPointerEnter)
        .Operation("OnPointerMove", &PlayerController::OnPointerMove)
        .Operation("OnPointerExit", &PlayerController::OnPointerExit)
        .Operation("OnGroundClick", &PlayerController::OnGroundClick)
        .Operation("TogglePlayerInteractivity", Stage::Overload<bool>(&PlayerController::TogglePlayerInteractivity))
        .Operation("ForceKeepItem", &PlayerController::ForceKeepItem)
        .Operation("ShowInteractionPanel", &PlayerController::ShowInteractionPanel)
        .Operation("Deselect", Stage::Overload<>(&PlayerController::Deselect))
        .Operation("Deselect", Stage::Overload<Stage::Ref<Interactable>>(&PlayerController::Deselect))
        .Operation("OnInteractableClick", &PlayerController::OnInteractableClick)
        .Operation("OnPlayerInteractableClick", &PlayerController::OnPlayerInteractableClick);
}

Stage::Ref<PlayerController> PlayerController::currentPlayer() {
    // The search serves callers that come before any `OnStart` has filled the shared slot.
    if (!Current()) SetCurrent(Stage::FindComponent<PlayerController>());
    return Current().As<PlayerController>();
}

void PlayerController::OnAuthoringReset() {
    m_motor = GetComponent<CharacterMotor>();
    m_interactor = GetComponent<Interactor>();
    m_inventory = ComponentExtensions::GetNearestComponent<Inventory>(*this);
}

void PlayerController::OnStart() {
    // In its own scene, which is not yet the active one, so that it goes with the page.
    GetObject().GetScene().CreateObject("Player Target");
    m_interactionPanel = InteractionPanels::instance();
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
    // Stores the press before the listeners run, so that one that locks the player and stops the
    // walk also drops this press.
    OnPointerMove(event);
    OnClick.Raise();
}

void PlayerController::OnPointerMove(const PointerEvent& event) {
    if (!Accepts(event)) return;
    m_press = event;
    CloseItemPanel();
}

void PlayerController::OnPointerExit(const PointerEvent& event) {
    // The release is heard even while locked or paused. Otherwise the old press would stay in
    // `m_press` and set the character walking again at the unlocking.
    if (event.button != Stage::PointerButton::Left) return;
    m_press.reset();
    CloseItemPanel();
}

void PlayerController::OnGroundClick(const PointerEvent& event) {
    if (!IsEnabled() || IsInteracting() || !canMove()) return;
    CloseItemPanel();
    MoveToPointer(event);
}

void PlayerController::OnFrame() {
    // While the timer runs, a held press waits; it is kept, and takes effect once the timer has
    // run out.
    if (m_motor->positionOverridenTimer > 0) {
        m_motor->positionOverridenTimer -= Stage::Time::Delta();
    } else if (m_press) {
        // A copy, so that the event stays valid if `m_press` is reset during the call.
        MoveToPointer(PointerEvent(*m_press));
    }
}

void PlayerController::MoveToPointer(const PointerEvent& event) {
    if (!Accepts(event)) return;
    const Stage::Camera& camera = *Stage::Camera::Main();
    const Vec3 cameraPosition = camera.GetTransform().Position();
    // A finger at rest still gives a new destination when the camera moves, since the same screen
    // point then meets other ground. With both unchanged, the ray and the nav mesh search are
    // spared.
    if (Stage::Same(event.position, m_previousPointerPosition) && Stage::Same(cameraPosition, m_previousCameraPosition))
        return;

    const auto hit = Stage::Physics::Raycast(camera.ScreenPointToRay(event.position), Stage::infinity, walkLayer);
    // Where the ray hits nothing, the event's own world position serves instead, and zero there
    // counts as none. Leaving before the two positions are stored lets the next frame try again.
    if (!hit && event.hit.worldPosition == Vec3(0)) return;
    m_previousCameraPosition = cameraPosition;
    m_previousPointerPosition = event.position;

    const Vec3 touched = hit ? hit->point : event.hit.worldPosition;
    // Where no nav mesh lies within reach, the motor gets the touched point itself.
    const Vec3 target = Stage::Navigation::SamplePosition(touched, navMeshSampleDistance).value_or(touched);
    m_motor->SetDestination(target);
}

void PlayerController::TogglePlayerInteractivity(bool interactive, bool stopWalk) {
    m_inputLocks = !interactive;
    // Without `stopWalk` the press and the walk under way are kept, and a finger still down steers
    // again after the unlocking.
    if (m_inputLocks && stopWalk) {
        m_press.reset();
        m_motor->Stop();
        m_motor->PlayStopEvent();
    }
    GetComponent<Stage::Animator>()->applyRootMotion = interactive;
}

void PlayerController::OnPlayerInteractableClick() {
    if (IsInteracting() || forceKeepItem) return;
    m_motor->Stop();
    if (const Stage::Ref<Item> item = m_inventory ? m_inventory->GetItem() : nullptr) ShowItemPanel(*item);
}

bool PlayerController::IsInteracting() const {
    return m_interactor && m_interactor->isInteracting();
}

void PlayerController::ShowItemPanel(const Item& item) {
    if (!m_interactionPanel) return;
    std::vector<Item::Action> actions = item.currentState().actions();
    actions.push_back(m_dropItemAction);
    // The list is captured by value because the choice may come after this method has returned.
    // With two actions of the item, indices 0 and 1 are theirs and 2 is the drop action added
    // above.
    const auto choose = [this, actions](int index) { actions.at(index).reactionCollection->React(*m_interactor); };
    const Vec3 overHead = GetTransform().Position() + Stage::Axis::up * itemPanelHeight;
    m_interactionPanel->DisplayInteraction(actions, *m_interactor, overHead, {this, choose});
}

void PlayerController::CloseItemPanel() {
    if (m_interactionPanel) m_interactionPanel->OnMove();
}

void PlayerController::ShowInteractionPanel(Stage::Ref<Interactable> interactable) {
    if (!interactable || !m_interactionPanel) return;
    const Vec3 position = interactable->panelPosition() + Stage::Axis::up * interactable->panelYPosition;
    m_interactionPanel->DisplayInteractions(*interactable, *m_interactor, position);
}

void PlayerController::Deselect() {
    if (m_interactionPanel) m_interactionPanel->HideAll(false, false);
}

void PlayerController::Deselect(Stage::Ref<Interactable> interactable) {
    if (m_interactionPanel) m_interactionPanel->Hide(interactable);
}

void PlayerController::OnInteractableClick(Stage::Ref<Interactable> interactable) {
    if (interactable) m_motor->SetPositionAndRotationDestination(Stage::Ref(&interactable->GetTransform()));
}

Vec3 PlayerController::GetNearestNavmeshPos(Vec3 position) const {
    const Vec3 character = GetTransform().Position();
    // Rounded up so that the probes cover the whole distance: 1.2 gives 3 steps, hence probes at
    // 0, 0.5, 1 and finally the character's own place. At distance 0 the single probe is the
    // position itself.
    const int steps = Stage::CeilToInt(Stage::Distance(position, character) / searchStep);
    for (int step = 0; step <= steps; ++step) {
        const Vec3 probe = Stage::MoveTowards(position, character, static_cast<float>(step) * searchStep);
        if (const auto ground = Stage::Navigation::SamplePosition(probe, navMeshSampleDistance)) return *ground;
    }
    return character;
}

}  // namespace Wendrake
