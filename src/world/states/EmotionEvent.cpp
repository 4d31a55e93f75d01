/*
 * Turns the raw value of a state into calls on the subclasses: a curved progress over a range, or
 * a signal when a threshold is crossed.
 */
#include "world/states/EmotionEvent.h"

#include "engine/Stage.h"

namespace Wendrake {

void ProgressiveEmotionEvent::Describe(Stage::Type<ProgressiveEmotionEvent>& type) {
    type.Field("startAt", &ProgressiveEmotionEvent::startAt)
        .Field("endAt", &ProgressiveEmotionEvent::endAt)
        .Field("progressCurve", &ProgressiveEmotionEvent::progressCurve);
}

std::string ProgressiveEmotionEvent::ToString() const {
    return fmt::format("({} - {}) | ", startAt, endAt);
}

void ProgressiveEmotionEvent::OnValueChanged(float value) {
    const float start = static_cast<float>(startAt);
    const float end = static_cast<float>(endAt);
    // With a range of 20 to 60, a value of 30 gives 0.25, and 90 is clamped to 60 and gives 1.
    const float reached = Stage::InverseLerp(start, end, Stage::Clamp(value, start, end));
    // Stored before the call because `progress()` reads it. The initial -1 lies outside 0..1, so
    // the first value gets through.
    if (std::exchange(m_progress, reached) != reached) OnProgressUpdate(progress());
}

void ThresholdEmotionEvent::Describe(Stage::Type<ThresholdEmotionEvent>& type) {
    type.Field("initAtStart", &ThresholdEmotionEvent::initAtStart)
        .Field("threshold", &ThresholdEmotionEvent::threshold);
}

std::string ThresholdEmotionEvent::ToString() const {
    return fmt::format("{} | ", threshold);
}

void ThresholdEmotionEvent::OnValueChanged(float value) {
    const bool reached = value >= static_cast<float>(threshold);
    const bool fires = m_initialized ? reached != m_reachedThreshold : initAtStart;
    m_initialized = true;
    // Recorded even when nothing fires, so that the next value is compared with the right side.
    m_reachedThreshold = reached;
    if (!fires) return;
    reached ? OnReachThreshold() : OnPassUnderThreshold();
}

}  // namespace Wendrake
