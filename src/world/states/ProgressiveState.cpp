/*
 * Keeps a bounded value and moves it over time. Animate queues an amount, and Update adds up what
 * the queued animations owe for the frame and passes the sum to SetValue, so listeners hear at
 * most one change from it per frame, apart from what callbacks set.
 */
#include "world/states/ProgressiveState.h"

#include "engine/Stage.h"

namespace Wendrake {

double ProgressiveStateAnimation::Advance(float seconds) {
    if (IsOver()) return 0;
    // Cutting the time at the duration makes the shares add up to the value: 10 over 2 seconds, at
    // 1.9 with 0.5 to go on, yields 10 * 0.1 / 2 = 0.5.
    const double before = std::exchange(m_timer, std::min<double>(m_timer + seconds, m_duration));
    // The callback may append to the deque that holds this object; appending there keeps
    // references valid, so the members can still be read below.
    if (IsOver()) m_callback();
    return m_value * (m_timer - before) / m_duration;
}

void ProgressiveState::Describe(Stage::Type<ProgressiveState>& type) {
    type.Field("name", &ProgressiveState::name)
        .AsShorthand()
        .Field("hash", &ProgressiveState::hash)
        .Field("m_value", &ProgressiveState::m_value)
        .Field("onValueChanged", &ProgressiveState::onValueChanged);
}

ProgressiveState::ProgressiveState(std::string stateName) : name(std::move(stateName)), hash(Stage::NameHash(name)) {}

void ProgressiveState::OnAuthoringEdit() {
    if (hash == 0) hash = Stage::NameHash(name);
    m_value = Stage::Clamp(m_value, 0, maxValue);
}

void ProgressiveState::SetValue(float value) {
    value = Stage::Clamp(value, 0, maxValue);
    // Compared after clamping, so pushing past a bound that is already reached raises nothing.
    if (value == m_value) return;
    m_value = value;
    onValueChanged.Raise(value);
}

void ProgressiveState::Animate(float valueToAdd, float duration, Stage::Callback<> callback) {
    if (duration == 0) {
        SetValue(m_value + valueToAdd);
        callback();
    } else {
        m_animations.emplace_back(valueToAdd, duration, std::move(callback));
    }
}

void ProgressiveState::Update() {
    if (m_animations.empty()) return;
    double change = m_roundingError;
    // Backwards, so that erasing skips nobody and an animation appended by a callback waits for
    // the next frame.
    for (std::ptrdiff_t i = std::ssize(m_animations) - 1; i >= 0; --i) {
        change += m_animations[i].Advance(Stage::Time::Delta());
        if (m_animations[i].IsOver()) m_animations.erase(m_animations.begin() + i);
    }

    const double exact = Stage::Clamp(m_value + change, 0, maxValue);
    const float rounded = static_cast<float>(exact);
    // Taken after clamping, so only the loss from double to float is carried, never an overshoot.
    m_roundingError = m_animations.empty() ? 0 : exact - rounded;
    SetValue(rounded);
}

}  // namespace Wendrake
