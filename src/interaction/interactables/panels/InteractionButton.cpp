/*
 * Takes one button through showing, clicking and hiding. Show and Hide send the state machine an
 * event and note the phase; OnFrame then watches the machine until the animation has come to rest,
 * and after that lets the action's conditions bring the button up or send it away. Initialise has
 * to come first, since it fills in the state machine and root that other methods use untested, and
 * SetupOffset also needs the owner panel.
 */
#include "interaction/interactables/panels/InteractionButton.h"

#include <optional>
#include <utility>

#include "engine/Stage.h"
#include "engine/machines/StateMachine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "interaction/interactables/ConditionCollection.h"
#include "interaction/interactables/Interactor.h"
#include "interaction/interactables/panels/InteractionPanel.h"
#include "interaction/interactables/panels/InteractionPanels.h"
#include "world/audio/AudioManager.h"
#include "world/camera/AnalyseScreenPixels.h"
#include "world/states/GlobalColor.h"

namespace Wendrake {
namespace {

constexpr int analysisPrecision = 16;

// One stands above the centre, two on either side of it, three round it.
std::optional<Stage::Vec3> DirectionAmong(int count, int index) {
    using namespace Stage::Axis;
    // For three, index 0 stands above, 1 at the lower right and 2 at the lower left. A diagonal
    // sum is longer than a single axis, so it is normalised to keep all three equally far out.
    switch (count) {
        case 1: return up;
        case 2: return index == 0 ? -right : right;
        case 3: return index == 0 ? up : Stage::Normalized((index == 1 ? right : -right) - up);
        default: return std::nullopt;
    }
}

}  // namespace

void InteractionButton::Describe(Stage::Type<InteractionButton>& type) {
    type.Field("fsm", &InteractionButton::fsm)
        .Field("globalColor", &InteractionButton::globalColor)
        .Field("optionalImage", &InteractionButton::optionalImage)
        .Field("rootObject", &InteractionButton::rootObject)
        .Field("m_controllerButtonIcon", &InteractionButton::m_controllerButtonIcon)
        .Field("positionOffsetDirection", &InteractionButton::positionOffsetDirection)
        .Field("effectiveOffsetDistance", &InteractionButton::effectiveOffsetDistance)
        .Field("width", &InteractionButton::width)
        .Operation("OnClick", &InteractionButton::OnClick)
        .Operation("Show", &InteractionButton::Show)
        .Operation("Hide", &InteractionButton::Hide);
}

void InteractionButton::Initialise() {
    // A second pass would join OnClick to the button again, and one click would then arrive twice.
    if (std::exchange(m_initialised, true)) return;
    m_button = GetComponentInChildren<Stage::Button>();
    m_text = GetComponentInChildren<Stage::Text>();
    if (!fsm) fsm = GetComponent<Stage::StateMachine>();
    if (!rootObject) rootObject = &GetObject();
    if (m_controllerButtonIcon) m_controllerButtonIcon->GetObject().SetActive(false);
    m_button->onClick.Join(this, &InteractionButton::OnClick);
}

void InteractionButton::OnClick() {
    // A second tap, while it fades, must not take the action twice.
    if (m_phase == Phase::Hiding || m_phase == Phase::Hidden) return;
    if (const auto audio = onClick ? AudioManager::instance() : nullptr) audio->PlaySoundGlobal(onClick, audio->_SFX);
    // Interact may hide the panel during this call, but the panel is released only in a later
    // OnLateFrame, so `callback` still belongs to the same action.
    callbackInt(index);
    callback();
}

void InteractionButton::Show() {
    m_phase = Phase::Showing;
    fsm->SendEvent("Activate");
    OnShow.Raise();
}

void InteractionButton::Hide() {
    m_phase = Phase::Hiding;
    fsm->SendEvent("Deactivate");
}

bool InteractionButton::IsSwitchedOn() const {
    return GetObject().IsActive() && rootObject->IsActive();
}

bool InteractionButton::IsVisible() const {
    return IsSwitchedOn() && fsm->ActiveStateName() == "Visible";
}

bool InteractionButton::IsHidden() const {
    // A button that is switched off counts as hidden whatever its machine says, so a closing panel
    // does not wait for slots it did not use.
    return !IsSwitchedOn() || fsm->ActiveStateName() == "Idle";
}

void InteractionButton::SetActive(bool active) {
    rootObject->SetActive(active);
    GetObject().SetActive(active);
    // Switching on leaves the phase alone. After a release it is therefore Hidden, from which
    // FollowConditions can show the button.
    if (!active) m_phase = Phase::Hidden;
}

void InteractionButton::OnFrame() {
    if (!ownerPanel) return;
    // The phase moves on only when the machine has come to rest, so a condition that changes
    // during an animation is acted on after it.
    if (m_phase == Phase::Showing && IsVisible()) m_phase = Phase::Shown;
    if (m_phase == Phase::Hiding && IsHidden()) m_phase = Phase::Hidden;
    // The held item's buttons have no conditions and are skipped. IsUp keeps a closing panel from
    // bringing its buttons back.
    if (conditionCollection && ownerPanel->IsUp() && ownerPanel->interactor()) FollowConditions();
}

void InteractionButton::FollowConditions() {
    const Interactor& interactor = *ownerPanel->interactor();
    // Hide leaves the phase at Hiding, not Hidden, so the next line cannot show the button again
    // in the same frame.
    if (m_phase == Phase::Shown && !conditionCollection->Check(interactor)) Hide();
    if (m_phase == Phase::Hidden && conditionCollection->Check(interactor)) Show();
}

void InteractionButton::SetLook(std::string label, const Stage::Resource<Stage::Sprite>& picture,
                                const Stage::Color& color) {
    if (m_text) m_text->SetContent(std::move(label));
    if (optionalImage) optionalImage->SetSprite(picture);
    SetColor(color);
}

void InteractionButton::SetColor(const Stage::Color& color) {
    if (globalColor) globalColor->startColor = color;
}

void InteractionButton::SetColor(bool isLight) {
    SetColor(isLight ? AnalyseScreenPixels::darkColor : AnalyseScreenPixels::lightColor);
}

void InteractionButton::SetupOffset(int numberOfSiblings, int index) {
    const Stage::RectTransform& rectangle = Stage::RectTransform::Of(GetObject());
    width = rectangle.Width();
    // A lone button stays on the panel's point. Others move out in proportion to their width: 80
    // wide with a distance of 1.5 gives 120.
    effectiveOffsetDistance = numberOfSiblings == 1 ? 0 : width * ownerPanel->interactionPanels->positionOffsetDistance;
    // With four or more siblings there is no computed direction, and the button keeps the one it
    // already has.
    positionOffsetDirection = DirectionAmong(numberOfSiblings, index).value_or(positionOffsetDirection);

    if (!globalColor) return;
    if (const auto analyser = AnalyseScreenPixels::analyser()) {
        const Stage::Callback<bool> answer(this, Stage::Overload<bool>(&InteractionButton::SetColor));
        analyser->IsLightEnough(answer, rectangle, *canvasTr(), analysisPrecision);
    }
}

Stage::Ref<Stage::RectTransform> InteractionButton::canvasTr() const {
    return ownerPanel->interactionPanels->canvasTransform();
}

}  // namespace Wendrake
