#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/maths/Curve.h"

namespace Helper::Bezier {
class BezierSpline;
}

namespace Wendrake {

class AnimationLogic;

// Works out a progress in each frame, and shows it through its logics, which are enabled and disabled with it.
class AnimationController : public Stage::Component {
public:
    static void Describe(Stage::Type<AnimationController>& type);

    void SetProgress(float value);
    float GetProgress() const { return curve.Evaluate(m_progress); }
    // Both before the curve: where it stands, and how far it moved when it was last set.
    float rawProgress() const { return m_progress; }
    float deltaProgress() const { return m_deltaProgress; }
    float deltaProgressRealTime() const;

    Stage::Curve curve = Stage::Curve::Linear();

protected:
    void OnEnable() override;
    void OnFrame() override { SetProgress(Behavior()); }
    void OnDisable() override;

    // The progress that is wanted now.
    virtual float Behavior() = 0;

private:
    std::vector<Stage::Ref<AnimationLogic>> m_animations;
    float m_progress = 0;
    float m_deltaProgress = 0;
};

// Its progress is how far along a spline an object has come.
class PathAnimationController : public AnimationController {
public:
    static void Describe(Stage::Type<PathAnimationController>& type);

    Stage::Ref<Stage::Transform> agent;
    int steps = 10;                                   // samples a curve
    Stage::Ref<Helper::Bezier::BezierSpline> spline;  // by default, the one beside it

private:
    float Behavior() override;
};

}  // namespace Wendrake
