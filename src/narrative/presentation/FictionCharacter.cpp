/*
 * Ties a figure to its speech bubble and its animator. A line goes to the bubble, and the events
 * of the bubble's displayer come back here to set the animator's "Speak", "Pause" and "Silent"
 * parameters. The delayer polls speaking() to learn when the next line may come, so m_speaking has
 * to fall once the bubble closes or the character is disabled. In each late frame the bubble is
 * moved to the figure's point on the screen.
 */
#include "narrative/presentation/FictionCharacter.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "narrative/presentation/SpeechBubble.h"
#include "narrative/presentation/TextDisplayer.h"

namespace RezazidEruraz::Engine {
namespace {

// Past this share of the screen's width or height, a bubble opens the other way.
constexpr float farRegion = 0.75f;

}  // namespace

void FictionAnimator::Describe(Stage::Type<FictionAnimator>& type) {
    type.Field("m_VPID", &FictionAnimator::m_VPID).AsShorthand().Field("m_animator", &FictionAnimator::m_animator);
}

void FictionAnimator::OnAuthoringReset() {
    // Found at authoring time and not looked up again in play.
    m_animator = GetComponentInChildren<Stage::Animator>();
}

void FictionAnimator::SetTrigger(int id) const {
    if (m_animator) m_animator->SetTrigger(id);
}

void FictionAnimator::SetBool(int id, bool value) const {
    if (m_animator) m_animator->SetBool(id, value);
}

void FictionCharacter::Describe(Stage::Type<FictionCharacter>& type) {
    type.Base<FictionAnimator>()
        .Field("m_bubble", &FictionCharacter::m_bubble)
        .Field("m_bubblePosition", &FictionCharacter::m_bubblePosition)
        .Field("m_additionalHeight", &FictionCharacter::m_additionalHeight)
        .Operation("AddDialogLine", Stage::Overload<const std::string&>(&FictionCharacter::AddDialogLine))
        .Operation("ForceNext", &FictionCharacter::ForceNext);
}

void FictionCharacter::AddDialogLine(const CustomPunchline& line) {
    m_bubble->Activate(line);
    // Read back from the bubble and not simply set to true: if the bubble did not open, the
    // delayer sees a speaker who has finished and does not wait.
    m_speaking = m_bubble->active();
}

void FictionCharacter::AddDialogLine(const std::string& text) {
    m_bubble->Activate(text, true);
    m_speaking = m_bubble->active();
}

void FictionCharacter::ForceNext() const {
    m_bubble->ForceContinue();
}

void FictionCharacter::OnCreate() {
    m_bubble->fictionCharacter = this;
}

// The one list of events and their handlers, used both to join and to leave, so a handler added
// here is also removed when the character is disabled.
void FictionCharacter::ForEachHandler(auto visit) {
    if (!m_bubble) return;
    TextDisplayer& displayer = *m_bubble->displayer();
    visit(displayer.start, &FictionCharacter::OnPageStart);
    visit(displayer.pause, &FictionCharacter::OnPause);
    visit(displayer.displayed, &FictionCharacter::OnPageDisplayed);
    visit(m_bubble->onDeactivation, &FictionCharacter::OnBubbleClosed);
}

void FictionCharacter::OnEnable() {
    ForEachHandler([this](auto& event, auto handler) { event.Join(this, handler); });
}

// It would not hear its bubble close, and the story would wait for it for ever.
void FictionCharacter::OnDisable() {
    ForEachHandler([this](auto& event, auto handler) { event.Leave(this, handler); });
    m_speaking = false;
}

void FictionCharacter::OnPageStart() {
    m_speaking = true;
    SetTrigger(Stage::NameHash("Speak"));
}

void FictionCharacter::OnPause(bool paused) {
    SetBool(Stage::NameHash("Pause"), paused);
}

void FictionCharacter::OnPageDisplayed() {
    SetTrigger(Stage::NameHash("Silent"));
}

// Late, when the figure has walked: the bubble does not trail behind it.
void FictionCharacter::OnLateFrame() {
    if (!m_bubblePosition) return;
    if (!m_mainCamera) m_mainCamera = Stage::Camera::Main();
    if (!m_mainCamera) return;
    // The height is added in the world, before the projection, so the gap on the screen changes
    // with the camera's view.
    const Stage::Vec3 point = m_bubblePosition->Position() + Stage::Axis::up * m_additionalHeight;
    desiredPosOnScreen = Stage::Vec2(m_mainCamera->WorldToViewportPoint(point));

    SpeechBubble& own = *m_bubble;
    if (own.autoPlacement) {
        using enum SpeechBubble::ScreenRegionX;
        using enum SpeechBubble::ScreenRegionY;
        // The limit itself counts as far: a point at (0.75, 0.5) gives Right and Bottom.
        own.screenRegionX = desiredPosOnScreen.x >= farRegion ? Right : Left;
        own.screenRegionY = desiredPosOnScreen.y >= farRegion ? Top : Bottom;
    }
    // Turns fractions into canvas units: (0.5, 0.25) on a canvas of 1920 by 1080 becomes (960,
    // 270).
    own.rectTransform().SetAnchoredPosition(desiredPosOnScreen * own.canvasRectTransform().Size());
}

}  // namespace RezazidEruraz::Engine
