/*
 * Turns an input axis into events for its positive and negative side, raised when its sign changes
 * and, if wanted, repeated while it is held.
 */
#include "toolkit/input/AxisAsEvent.h"

#include "engine/Stage.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"

namespace Helper::Input {

void AxisAsEvent::Describe(Stage::Type<AxisAsEvent>& type) {
    type.Field("m_axis", &AxisAsEvent::m_axis)
        .Field("m_repeat", &AxisAsEvent::m_repeat)
        .Field("m_repeatFirstDelay", &AxisAsEvent::m_repeatFirstDelay)
        .Field("m_repeatDelay", &AxisAsEvent::m_repeatDelay)
        .Field("m_onPositive", &AxisAsEvent::m_onPositive)
        .Field("m_onNegative", &AxisAsEvent::m_onNegative)
        .Operation("Trigger", &AxisAsEvent::Trigger);
}

void AxisAsEvent::Trigger(float sign) {
    if (sign > 0) m_onPositive.Raise();
    if (sign < 0) m_onNegative.Raise();
}

void AxisAsEvent::OnCreate() {
    m_canvasGroup = GetComponentInParents<Stage::CanvasGroup>();
}

void AxisAsEvent::OnLateFrame() {
    // Returns before m_lastSign is touched, so a change that lasts until the group is interactable
    // again is still noticed then.
    if (m_canvasGroup && !m_canvasGroup->interactable) return;
    const float value = Stage::Input::Axis(m_axis);
    const float sign = Stage::Approximately(value, 0) ? 0 : Stage::Sign(value);
    const bool changed = std::exchange(m_lastSign, sign) != sign;
    const double now = Stage::Time::Now();
    if (!changed && !(m_repeat && now > m_nextReapeat)) return;

    // With delays of 0.5 and 0.1, a held axis raises its event at once, again after 0.5, and then
    // about every 0.1, at the first late frame past each time.
    m_nextReapeat = now + (changed ? m_repeatFirstDelay : m_repeatDelay);
    // A return to 0 also gets here, but raises nothing.
    Trigger(sign);
}

}  // namespace Helper::Input
