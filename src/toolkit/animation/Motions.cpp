#include "toolkit/animation/Motions.h"

#include <cmath>

#include "engine/Stage.h"
#include "engine/ui/RectTransform.h"

namespace Helper::Animation {

void RectMotion::OnCreate() {
    AnimationBase::OnCreate();
    m_rectTransform = GetComponent<Stage::RectTransform>();
}

Stage::Vec2 RectMotion::PlaceBeyondRightEdge() const {
    const float parentWidth = GetTransform().Parent()->GetComponent<Stage::RectTransform>()->Width();
    return {parentWidth + m_rectTransform->Pivot().x * m_rectTransform->Width(), m_rectTransform->AnchoredPosition().y};
}

void CircleMotionUI::Describe(Stage::Type<CircleMotionUI>& type) {
    type.Base<AnimationBase>()
        .Field("m_radius", &CircleMotionUI::m_radius)
        .Field("m_startAt", &CircleMotionUI::m_startAt)
        .Field("m_direction", &CircleMotionUI::m_direction);
}

void CircleMotionUI::SetValues() {
    const int quarterTurns =
        m_startAt >= StartAt::Right && m_startAt <= StartAt::Bottom ? static_cast<int>(m_startAt) : 0;
    m_origin = quarterTurns * Stage::pi / 2;
    m_multiplicator = m_direction == Direction::Clockwise ? 1 : -1;
}

void CircleMotionUI::UpdateAnimation(float progress) {
    const float angle = m_origin + 2 * Stage::pi * progress * m_multiplicator;
    m_rectTransform->SetAnchoredPosition(Stage::Vec2(std::cos(angle), std::sin(angle)) * m_radius);
}

void EnterFromRightUI::SetValues() {
    m_target = m_rectTransform->AnchoredPosition();
    m_origin = PlaceBeyondRightEdge();
    m_rectTransform->SetAnchoredPosition(m_origin);
}

// A jump before the start must not move it: where it stands then is its target.
void EnterFromRightUI::UpdateAnimation(float progress) {
    if (m_target) m_rectTransform->SetAnchoredPosition(Stage::Lerp(m_origin, *m_target, progress));
}

void ExitToRightUI::SetValues() {
    m_origin = m_rectTransform->AnchoredPosition();
    m_target = PlaceBeyondRightEdge();
}

void ExitToRightUI::UpdateAnimation(float progress) {
    m_rectTransform->SetAnchoredPosition(Stage::LerpUnclamped(m_origin, m_target, progress));
}

void MoveToUI::Describe(Stage::Type<MoveToUI>& type) {
    type.Base<AnimationBase>().Field("m_target", &MoveToUI::m_target);
}

void MoveToUI::Initialize(const Settings& settings) {
    AnimationBase::Initialize(settings);
    ReadSetting(settings, "Target", m_target);
}

void MoveToUI::SetValues() {
    m_origin = m_rectTransform->AnchoredPosition();
}

void MoveToUI::UpdateAnimation(float progress) {
    m_rectTransform->SetAnchoredPosition(Stage::LerpUnclamped(m_origin, m_target, progress));
}

void Scale::Describe(Stage::Type<Scale>& type) {
    type.Base<AnimationBase>().Field("m_target", &Scale::m_target);
}

void Scale::Initialize(const Settings& settings) {
    AnimationBase::Initialize(settings);
    ReadSetting(settings, "Target", m_target);
}

void Scale::SetValues() {
    m_origin = GetTransform().LocalScale();
}

void Scale::UpdateAnimation(float progress) {
    GetTransform().SetLocalScale(Stage::Lerp(m_origin, m_target, progress));
}

}  // namespace Helper::Animation
