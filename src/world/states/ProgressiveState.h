#pragma once

#include <deque>
#include <string>

#include "engine/core/SceneEvent.h"

namespace Stage {
template <class T>
class Type;
}

namespace Wendrake {

// An amount that is added to a state evenly over a time.
class ProgressiveStateAnimation {
public:
    ProgressiveStateAnimation(float value, float duration, Stage::Callback<> callback)
        : m_value(value), m_duration(duration), m_callback(std::move(callback)) {}

    // Answers the amount that falls to these seconds, and calls back if they are its last.
    double Advance(float seconds);
    bool IsOver() const { return !(m_timer < m_duration); }

private:
    float m_value;
    float m_duration;
    double m_timer = 0;
    Stage::Callback<> m_callback;
};

// A named value from 0 to 100, such as an emotion, that tells its listeners when it changes.
class ProgressiveState {
public:
    using OnValueChangedEvent = Stage::SceneEventOf<float>;

    static constexpr float maxValue = 100;

    static void Describe(Stage::Type<ProgressiveState>& type);

    ProgressiveState() = default;
    explicit ProgressiveState(std::string stateName);

    float value() const { return m_value; }
    void SetValue(float value);

    // Animations add up, and what they add beyond a bound is lost. With a duration of 0 all happens inside the call;
    // otherwise the callback comes in the last frame, before that frame's share is added.
    void Animate(float valueToAdd, float duration, Stage::Callback<> callback = nullptr);
    void Update();

    void OnAuthoringEdit();

    std::string name;
    int hash = 0;  // of the name, unless it is given
    OnValueChangedEvent onValueChanged;

private:
    float m_value = 0;
    double m_roundingError = 0;  // carried from frame to frame, so that an animation lands on a threshold exactly
    std::deque<ProgressiveStateAnimation> m_animations;  // a deque, since a callback may start another
};

}  // namespace Wendrake
