/*
 * Keeps the hover and press state of a control and fades its graphic to the colour for that state.
 * Pointer events set the flags, and OnLateFrame picks the wanted colour and moves the tint towards
 * it. Enabling and disabling add the control to the Selection and remove it, and the current
 * selection also affects the colour. Press submits from code, provided that a pointer could reach
 * the control.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHits.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selection.h"

namespace Stage {

void StateColors::Describe(Type<StateColors>& type) {
    type.Field("normal", &StateColors::normal)
        .Field("highlighted", &StateColors::highlighted)
        .Field("pressed", &StateColors::pressed)
        .Field("disabled", &StateColors::disabled)
        .Field("fadeDuration", &StateColors::fadeDuration);
}

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("navigation", &Selectable::navigation)
        .Field("isDefault", &Selectable::isDefault)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("colors", &Selectable::colors)
        .Operation("SetInteractable", &Selectable::SetInteractable)
        .Operation("Press", &Selectable::Press)
        .Operation("Select", &Selectable::Select);
}

bool Selectable::IsInteractable() const {
    return interactable && GroupEffect::On(GetObject()).interactable;
}

void Selectable::Select() {
    // A control that is not running has been removed from the Selection by OnDisable, so it must
    // not become the current one.
    if (IsRunning()) Selection::Get().Select(this);
}

bool Selectable::IsReachable() const {
    if (!IsRunning() || !IsInteractable()) return false;
    // Tests the centre of the control on the screen, so whatever covers that point makes it
    // unreachable. A hit on a child, such as a label, still counts.
    const Ref<Object> top = HitAt(RectTransform::Of(GetObject()).ScreenRect().Center()).object;
    return top && top->GetTransform().IsWithin(GetTransform());
}

void Selectable::Press() {
    if (IsReachable()) OnSubmit();
}

bool Selectable::Navigates(Vec2 direction) const {
    // Any sideways part decides for horizontal, so (1, 1) is tested as horizontal and (0, -1) as
    // vertical.
    const Navigation along = direction.x != 0 ? Navigation::Horizontal : Navigation::Vertical;
    return navigation == Navigation::Automatic || navigation == along;
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    m_hovered = true;
}
void Selectable::OnPointerExit(const PointerEvent&) {
    m_hovered = false;
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (!Accepts(event)) return;
    m_pressed = true;
    // A tap can be over before OnLateFrame runs, and without this its pressed colour would not be
    // seen.
    Flash();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    // Does not ask whether the control accepts the event, so one that was disabled while held is
    // still released.
    if (event.button == PointerButton::Left) m_pressed = false;
}

void Selectable::OnCreate() {
    RectTransform::Of(GetObject());
    if (!targetGraphic) targetGraphic = GetComponentInChildren<Graphic>();
}

void Selectable::OnEnable() {
    Selection::Get().Add(*this);
}

void Selectable::OnDisable() {
    // Events go to running components, so an exit or up that happens while this is disabled would
    // be missed.
    m_hovered = m_pressed = false;
    // With no target, the next enabling shows its colour at once instead of fading to it.
    m_fadeTo.reset();
    if (targetGraphic && transition == Transition::ColorTint) targetGraphic->SetTint(Colors::white);
    Selection::Get().Remove(*this);
}

void Selectable::OnLateFrame() {
    if (!targetGraphic || transition == Transition::None) return;
    const Color& wanted = StateColor();
    if (m_fadeTo != wanted) {
        // A fade that is interrupted goes on from the tint on the screen, so the colour does not
        // jump.
        m_fadeFrom = m_fadeTo ? targetGraphic->Tint() : wanted;
        m_fadeTo = wanted;
        m_fadeTime = 0;
    }
    m_fadeTime += Time::RealDelta();
    targetGraphic->SetTint(Lerp(m_fadeFrom, wanted, Progress(m_fadeTime, colors.fadeDuration)));
}

void Selectable::Flash() {
    if (!targetGraphic || transition == Transition::None) return;
    // Both ends are the pressed colour, so a press that is held needs no fade, and one that is
    // already over fades out from here.
    m_fadeTo = m_fadeFrom = colors.pressed;
    targetGraphic->SetTint(colors.pressed);
}

const Color& Selectable::StateColor() const {
    if (!IsInteractable()) return colors.disabled;
    // Dragging off a held control leaves it highlighted, and coming back shows it pressed again.
    if (m_pressed && m_hovered) return colors.pressed;
    const Selection& selection = Selection::Get();
    const bool selected = selection.IsShown() && selection.Current().Get() == this;
    return m_hovered || m_pressed || selected ? colors.highlighted : colors.normal;
}

}  // namespace Stage
