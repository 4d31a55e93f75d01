#pragma once

#include "engine/maths/Curve.h"
#include "toolkit/utilities/Collection.h"

namespace Wendrake {

// A component that reacts to the value of a state, to which a collection binds it (see EmotionEventCollections.h).
class EmotionEvent : public CollectionItem {
public:
    // Once after `Init`, then at every change.
    virtual void OnValueChanged(float) {}

protected:
    EmotionEvent() = default;
};

// Follows a range of the value continuously, as a progress that a curve shapes.
class ProgressiveEmotionEvent : public EmotionEvent {
public:
    static void Describe(Stage::Type<ProgressiveEmotionEvent>& type);

    std::string ToString() const override;
    void OnValueChanged(float value) override;

    float progress() const { return progressCurve.Evaluate(m_progress); }

    int startAt = 0;
    int endAt = 100;
    Stage::Curve progressCurve = Stage::Curve::Linear();

protected:
    // For the first value, and whenever the value moves within the range. The curve may take it outside 0..1.
    virtual void OnProgressUpdate(float progress) = 0;

private:
    float m_progress = -1;  // before the curve; -1 until the first value
};

// Fires when the value rises to a threshold, and when it falls below it again.
class ThresholdEmotionEvent : public EmotionEvent {
public:
    static void Describe(Stage::Type<ThresholdEmotionEvent>& type);

    std::string ToString() const override;
    void OnValueChanged(float value) override;

    bool initAtStart = true;  // whether the first value fires too, for the side that it is on
    int threshold = 50;

protected:
    virtual void OnReachThreshold() = 0;
    virtual void OnPassUnderThreshold() = 0;

private:
    bool m_reachedThreshold = false;
    bool m_initialized = false;
};

}  // namespace Wendrake
