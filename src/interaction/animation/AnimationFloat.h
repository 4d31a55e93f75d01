#pragma once

#include "toolkit/animation/AnimationBase.h"

namespace Wendrake {

// A number that runs to 1 and back to 0 along a curve, for a script to read. It is enabled only while it runs.
class AnimationFloat : public Stage::Component {
public:
    using Settings = Helper::Animation::AnimationBase::Settings;

    static void Describe(Stage::Type<AnimationFloat>& type);

    // "Duration", "Curve" and "Delay". A missing key leaves its setting alone.
    void Init(const Settings& settings);
    // Both wait out the delay only when they start from the other end.
    void Play() { RunTo(1); }
    void Rewind() { RunTo(0); }

    float value() const { return m_curve.Evaluate(m_value); }

private:
    void OnCreate() override { SetEnabled(false); }
    void OnFrame() override;

    void RunTo(float target);

    float m_speed = 1;  // progress a second
    Stage::Curve m_curve = Stage::Curve::Linear();
    float m_delay = 0;
    float m_value = 0;
    float m_target = 0;
    float m_delayTimer = 0;
};

}  // namespace Wendrake
