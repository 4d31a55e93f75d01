#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/maths/Maths.h"

namespace Helper::Bezier {

// How the two handles of an anchor follow each other.
enum class BezierControlPointMode { Free, Aligned, Mirrored };

// A path of joined cubic curves. Control points are in the object's own space, all else is in the world's.
// Every query throws when there is no curve, or when `steps`, the number of samples a curve, is below 1.
class BezierSpline : public Stage::Component {
public:
    static constexpr int pointsPerCurve = 3;  // its last is the first of the next

    static void Describe(Stage::Type<BezierSpline>& type);

    int curveCount() const { return (controlPointCount() - 1) / pointsPerCurve; }
    int controlPointCount() const { return static_cast<int>(m_points.size()); }

    // Each curve takes an equal share of t, from 0 to 1, whatever its length.
    Stage::Vec3 GetPoint(float t) const;
    Stage::Vec3 GetVelocity(float t) const;
    Stage::Vec3 GetDirection(float t) const;

    // The share of the path's length that lies before the place nearest to a point.
    float GetProgress(Stage::Vec3 point, int steps) const;
    float GetProgress(Stage::Vec3 point, int steps, Stage::Vec3& nearestPoint) const;
    // The first sample whose t is at least `progress`.
    Stage::Vec3 GetPositionAtProgress(float progress, int steps) const;
    // The nearest sample, the path's very end left aside.
    Stage::Vec3 GetNearestPointOnCurve(Stage::Vec3 point, int steps) const;
    // The two neighbouring samples that a point lies beside, with their shares of the length.
    std::array<Stage::Vec3, 2> GetSegment(Stage::Vec3 point, int steps, Stage::Vec3& nearestPoint,
                                          Stage::Vec2& progresses) const;

    Stage::Vec3 GetControlPoint(int index) const { return m_points.at(index); }
    // An anchor takes its handles along.
    void SetControlPoint(int index, Stage::Vec3 point);
    BezierControlPointMode GetControlPointMode(int index) const;
    void SetControlPointMode(int index, BezierControlPointMode mode);
    void AddCurve();
    // Removes the anchor that a point belongs to, with its handles.
    void RemovePoint(int index);
    void Reset();

    void OnDrawAids(Stage::Aids& aids) override;

private:
    using Formula = Stage::Vec3(Stage::Vec3, Stage::Vec3, Stage::Vec3, Stage::Vec3, float);

    void OnAuthoringReset() override { Reset(); }
    void OnAuthoringEdit() override;

    void RequireCurve() const;
    Stage::Vec3 Evaluate(Formula formula, float t) const;
    Stage::Vec3 Evaluate(Formula formula, int curve, float t) const;
    void TakeSamples(int steps) const;
    void EnforceMode(int index);

    std::vector<Stage::Vec3> m_points;            // anchor, out-handle, in-handle, anchor, ...
    std::vector<BezierControlPointMode> m_modes;  // one for each anchor

    // Of the last query, kept for their memory.
    mutable std::vector<Stage::Vec3> m_samples;
};

}  // namespace Helper::Bezier
