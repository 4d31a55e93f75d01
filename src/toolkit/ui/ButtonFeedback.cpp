#include "toolkit/ui/ButtonFeedback.h"

#include <numbers>

#include "engine/Stage.h"
#include "engine/ui/Text.h"
#include "toolkit/animation/Motions.h"

namespace Helper::UI {
namespace {

constexpr float shrinkDuration = 0.1f;  // seconds

// Fast at first, then settling.
Stage::Curve ShrinkCurve() {
    constexpr float firstSlope = std::numbers::sqrt3_v<float>;
    return Stage::Curve({{0, 0, firstSlope, firstSlope}, {1, 1, 0, 0}});
}

}  // namespace

void ScalableButton::Describe(Stage::Type<ScalableButton>& type) {
    type.Base<EventTrigger>().Field("target", &ScalableButton::target);
}

void ScalableButton::OnCreate() {
    m_animation = GetObject().AddComponent<Animation::Scale>();
    m_animation->Initialize({{"Duration", shrinkDuration}, {"Target", target}, {"Curve", ShrinkCurve()}});
}

void ScalableButton::OnDisable() {
    if (m_animation) m_animation->ResetProgress(false);
}

void ScalableButton::OnPointerDown(const Stage::PointerEvent& event) {
    EventTrigger::OnPointerDown(event);
    m_animation->Play();
}

void ScalableButton::OnPointerUp(const Stage::PointerEvent& event) {
    EventTrigger::OnPointerUp(event);
    m_animation->Rewind();
}

void ScalableButton::OnPointerExit(const Stage::PointerEvent& event) {
    EventTrigger::OnPointerExit(event);
    m_animation->Rewind();
}

void TextColorTransitionButton::Describe(Stage::Type<TextColorTransitionButton>& type) {
    type.Base<EventTrigger>()
        .Field("normal", &TextColorTransitionButton::normal)
        .Field("highlighted", &TextColorTransitionButton::highlighted)
        .Field("pressed", &TextColorTransitionButton::pressed);
}

void TextColorTransitionButton::OnCreate() {
    m_text = GetComponentInChildren<Stage::Text>();
    Paint(normal);
}

void TextColorTransitionButton::OnPointerEnter(const Stage::PointerEvent& event) {
    EventTrigger::OnPointerEnter(event);
    Paint(m_pressed ? pressed : highlighted);
    m_highlighted = true;
}

void TextColorTransitionButton::OnPointerDown(const Stage::PointerEvent& event) {
    EventTrigger::OnPointerDown(event);
    Paint(pressed);
    m_pressed = true;
}

void TextColorTransitionButton::OnPointerUp(const Stage::PointerEvent& event) {
    EventTrigger::OnPointerUp(event);
    Paint(m_highlighted ? highlighted : normal);
    m_pressed = false;
}

void TextColorTransitionButton::OnPointerExit(const Stage::PointerEvent& event) {
    EventTrigger::OnPointerExit(event);
    Paint(normal);
    m_highlighted = false;
}

void TextColorTransitionButton::Paint(const Stage::Color& color) const {
    if (m_text) m_text->color = color;
}

}  // namespace Helper::UI
