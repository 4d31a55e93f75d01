/*
 * Binds actions to buttons, keeps those over a point of the world and carries out the chosen
 * action. Each display call goes through Open, which puts the panel in use; a click then comes
 * back through Interact or, for the held item, goes to the caller's callback. Hide merely starts
 * the buttons' exit, and OnLateFrame releases the panel when all of them are hidden, so it stays
 * in use while they fade. Initialisation must run first, as it collects the buttons and the
 * rectangle that the rest relies on.
 */
#include "interaction/interactables/panels/InteractionPanel.h"

#include <algorithm>
#include <utility>

#include "engine/Stage.h"
#include "engine/render/Camera.h"
#include "engine/text/LetterCase.h"
#include "engine/ui/RectTransform.h"
#include "interaction/interactables/ConditionCollection.h"
#include "interaction/interactables/Interactable.h"
#include "interaction/interactables/Interactor.h"
#include "interaction/interactables/panels/InteractionButton.h"
#include "interaction/interactables/panels/InteractionPanels.h"
#include "interaction/player/CharacterMotor.h"
#include "world/text/TextManager.h"

namespace Wendrake {
namespace {

// Both actions have to be on offer. If only one of the two passes its check, the ordinary path
// shows it with a button of the plain set.
bool OffersPlainPair(const Interactable& interactable, const Interactor& interactor) {
    const auto isPlainOffer = [&](const auto& action) { return action->Check(interactor) && !action->optionalImage; };
    const auto& actions = interactable.conditionCollections;
    return actions.size() == 2 && std::ranges::all_of(actions, isPlainOffer);
}

}  // namespace

void InteractionPanel::Describe(Stage::Type<InteractionPanel>& type) {
    type.Field("interactionButtons", &InteractionPanel::interactionButtons)
        .Field("interactionImagesButtons", &InteractionPanel::interactionImagesButtons)
        .Field("doubleTextButtons", &InteractionPanel::doubleTextButtons)
        .Operation("Hide", &InteractionPanel::Hide);
}

void InteractionPanel::Initialisation() {
    if (std::exchange(m_initialised, true)) return;
    m_rectTransform = &Stage::RectTransform::Of(GetObject());
    for (const Buttons* buttons : {&interactionButtons, &interactionImagesButtons, &doubleTextButtons}) {
        for (int slot = 0; const Stage::Ref<InteractionButton>& button : *buttons) {
            button->Initialise();
            button->ownerPanel = this;
            // Numbering restarts at 0 in each set. It is only a starting value, which binding
            // replaces with the number of the action.
            button->index = slot++;
            m_allButtons.push_back(button);
        }
    }
    Release();
}

void InteractionPanel::DisplayInteractions(Interactable& interactable, Interactor& interactor,
                                           const Stage::Vec3& position) {
    if (OffersPlainPair(interactable, interactor)) return DisplayDoubleInteraction(interactable, interactor, position);

    Open(&interactable, interactor, position);
    int shown = 0;
    for (int index = 0; index < std::ssize(interactable.conditionCollections); ++index) {
        const ConditionCollection& action = *interactable.conditionCollections[index];
        if (!action.Check(interactor)) continue;
        // `shown` is the slot and `index` the action. If actions 1 and 3 of four pass and have no
        // image, they take slots 0 and 1 but still report 1 and 3 when clicked. The count runs
        // across both sets: an action with an image that follows a plain one takes slot 1 of the
        // image set.
        const auto button = ButtonAt(action.optionalImage ? interactionImagesButtons : interactionButtons, shown);
        if (!button) break;
        BindToAction(*button, index);
        ++shown;
    }
    if (shown > 0) interactable.Select();
}

void InteractionPanel::DisplayDoubleInteraction(Interactable& interactable, Interactor& interactor,
                                                const Stage::Vec3& position) {
    Open(&interactable, interactor, position);
    for (int index = 0; index < std::ssize(interactable.conditionCollections); ++index) {
        // Slot and action number are the same here. Nothing is checked, as a button whose
        // conditions fail simply stays hidden until they hold.
        const auto button = ButtonAt(doubleTextButtons, index);
        if (!button) break;
        BindToAction(*button, index);
    }
    interactable.Select();
}

void InteractionPanel::DisplayInteraction(std::span<const Item::Action> actions, Interactor& interactor,
                                          const Stage::Vec3& position, const Stage::Callback<int>& choice) {
    // The null interactable marks this as the held item's panel, which closes when the character
    // moves.
    Open(nullptr, interactor, position);
    const int count = static_cast<int>(actions.size());
    for (int index = 0; index < count; ++index) {
        const auto button = ButtonAt(interactionButtons, index);
        if (!button) break;
        button->SetActive(true);
        button->index = index;
        button->conditionCollection = nullptr;
        button->onClick = interactionPanels->dropSound;
        button->callbackInt = choice;
        button->callback = {this, &InteractionPanel::Hide};
        button->SetLook(TextManager::GetLine(actions[index].hash), nullptr, Stage::Colors::white);
        button->SetupOffset(count, index);
        // Needed because a button without conditions is not shown by its own OnFrame.
        button->Show();
    }
}

void InteractionPanel::Open(Stage::Ref<Interactable> interactable, Interactor& interactor,
                            const Stage::Vec3& position) {
    m_currentInteractable = interactable;
    m_closeOnMove = !interactable;
    m_interactor = &interactor;
    m_lastObjectPosition = position;
    // Has to precede SetPanelPosition, which calls Hide when there is no main camera; Hide does
    // nothing on a panel that is not in use.
    m_active = true;
    SetPanelPosition(position);
}

Stage::Ref<InteractionButton> InteractionPanel::ButtonAt(const Buttons& buttons, int slot) const {
    // The first slot that does not fit equals the number of buttons already bound, which is the
    // figure the warning gives.
    if (slot < std::ssize(buttons)) return buttons[slot];
    Stage::Log::Warning(*this, "More actions than the panel has buttons: only the first {} are shown", slot);
    return nullptr;
}

// The button then shows itself, in its own next frame.
void InteractionPanel::BindToAction(InteractionButton& button, int actionIndex) {
    const auto& actions = m_currentInteractable->conditionCollections;
    ConditionCollection& action = *actions[actionIndex];
    button.SetActive(true);
    button.index = actionIndex;
    button.conditionCollection = &action;
    button.onClick = interactionPanels->SoundOf(action);
    button.callbackInt = {this, &InteractionPanel::Interact};
    button.callback = {&action, &ConditionCollection::OnBeginMove};
    button.SetLook(Stage::ToUpper(action.actionName()), action.optionalImage, action.visualColor);
    // Places are laid out for all actions, offered or not, so they do not shift as conditions
    // change: action 1 of three stands at the lower right even when it is the only one visible.
    // This follows SetLook because the screen analysis may replace the colour set there.
    button.SetupOffset(static_cast<int>(actions.size()), actionIndex);
}

void InteractionPanel::Interact(int interactionIndex) {
    // First, so that the action's own reactions can bring up a fresh panel.
    Hide();
    // Hide keeps both references, so they can still be read, but either may have gone since the
    // panel opened.
    if (!m_currentInteractable || !m_currentInteractable->GetObject().IsActive() || !m_interactor) return;

    const Stage::Vec3 from = m_interactor->motor()->GetTransform().Position();
    const float distance = Stage::Distance(from, m_currentInteractable->GetTransform().Position());
    // The limit is inclusive: with a maximum of 2, a distance of 2 acts at once and 2.1 starts a
    // walk.
    if (distance <= m_currentInteractable->maxInteractingDistance) {
        m_currentInteractable->Interact(*m_interactor, interactionIndex);
    } else {
        WalkToInteract(interactionIndex);
    }
}

void InteractionPanel::WalkToInteract(int interactionIndex) {
    // By the time of the arrival this panel may serve something else.
    Interactor* const interactor = m_interactor.Get();
    const auto act = [interactor, target = m_currentInteractable, interactionIndex] {
        // Stands before the test of the target, so that a forced walk ends even if the target has
        // vanished on the way.
        interactor->EndForcedWalk();
        if (target && target->GetObject().IsActive()) target->Interact(*interactor, interactionIndex);
    };

    CharacterMotor& motor = *interactor->motor();
    const Stage::Mat4 pose = m_currentInteractable->GetInteractionLocation(motor.GetTransform().Position());
    if (m_currentInteractable->rotateTowardLocation) {
        motor.SetPositionAndRotationDestination(pose, {interactor, act});
    } else {
        motor.SetDestination(Stage::PositionOf(pose), {interactor, act});
    }
    if (m_currentInteractable->conditionCollections.at(interactionIndex)->forceMove) interactor->BeginForcedWalk();
}

void InteractionPanel::Hide() {
    // A repeated call while the buttons are leaving must not send them "Deactivate" again.
    if (!IsUp()) return;
    m_hiding = true;
    for (const Stage::Ref<InteractionButton>& button : m_allButtons) DeactivateButton(*button);
}

void InteractionPanel::DeactivateButton(InteractionButton& button) {
    button.Hide();
}

bool InteractionPanel::IsShowing(Stage::Ref<Interactable> interactable) const {
    // The held item's panel has a null interactable, which would equal a null argument without the
    // middle test.
    return IsUp() && interactable && m_currentInteractable == interactable;
}

void InteractionPanel::SetPanelPosition(const Stage::Vec3& position) {
    const Stage::Ref<Stage::Camera> camera = Stage::Camera::Main();
    if (!camera) return Hide();
    // Viewport coordinates run from 0 to 1, so taking off a half measures from the centre: an x of
    // 0.75 on a canvas 1920 wide gives 0.25 * 1920 = 480 to the right.
    const Stage::Vec2 fromCentre = Stage::Vec2(camera->WorldToViewportPoint(position)) - Stage::Vec2(0.5f);
    m_rectTransform->SetAnchoredPosition(fromCentre * interactionPanels->canvasTransform()->Size());
}

void InteractionPanel::OnLateFrame() {
    if (!m_active) return;
    if (HasLostItsSubject()) Hide();
    // Goes on during the fade, so that the leaving buttons stay over their point while the camera
    // moves.
    SetPanelPosition(m_lastObjectPosition);
    // Hidden buttons alone do not end the use. When all conditions fail for a while the panel
    // remains up, and its buttons can return.
    if (m_hiding && std::ranges::all_of(m_allButtons, &InteractionButton::IsHidden)) Release();
}

bool InteractionPanel::HasLostItsSubject() const {
    // The held item's panel has no interactable from the start, so there only the interactor
    // counts.
    return !m_interactor || (!m_closeOnMove && !m_currentInteractable);
}

void InteractionPanel::Release() {
    for (const Stage::Ref<InteractionButton>& button : m_allButtons) button->SetActive(false);
    m_active = false;
    m_hiding = false;
}

}  // namespace Wendrake
