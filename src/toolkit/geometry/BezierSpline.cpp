#include "toolkit/geometry/BezierSpline.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/Stage.h"
#include "engine/render/Aids.h"
#include "toolkit/geometry/Bezier.h"
#include "toolkit/geometry/Math2D.h"

namespace Helper::Bezier {
namespace {

using Stage::Vec3;

constexpr int aidSteps = 16;

int AnchorOf(int index) {
    return (index + 1) / BezierSpline::pointsPerCurve;
}

size_t NearestOf(std::span<const Vec3> samples, Vec3 point) {
    return std::ranges::min_element(samples, {}, [&](Vec3 s) { return Stage::Distance(s, point); }) - samples.begin();
}

// Whether a point lies beside the stretch before its nearest sample rather than the one after.
bool LiesBefore(Vec3 point, Vec3 before, Vec3 nearest, Vec3 after) {
    if (Stage::Same(nearest, before)) return false;
    if (Stage::Same(nearest, after)) return true;
    return Stage::Angle(point - nearest, before - nearest) < Stage::Angle(point - nearest, after - nearest);
}

}  // namespace

void BezierSpline::Describe(Stage::Type<BezierSpline>& type) {
    type.Field("m_points", &BezierSpline::m_points).Field("m_modes", &BezierSpline::m_modes);
}

void BezierSpline::OnAuthoringEdit() {
    m_modes.resize(curveCount() + 1, BezierControlPointMode::Free);
}

void BezierSpline::OnDrawAids(Stage::Aids& aids) {
    if (curveCount() < 1) return;
    TakeSamples(aidSteps);
    for (size_t i = 1; i < m_samples.size(); ++i) aids.Line(m_samples[i - 1], m_samples[i], Stage::Colors::white);
}

void BezierSpline::RequireCurve() const {
    if (curveCount() < 1) throw std::logic_error("The spline has no curve: it needs at least four points");
}

Vec3 BezierSpline::Evaluate(Formula formula, int curve, float t) const {
    const auto p = std::span(m_points).subspan(curve * pointsPerCurve);
    return GetTransform().PointToWorld(formula(p[0], p[1], p[2], p[3], t));
}

Vec3 BezierSpline::Evaluate(Formula formula, float t) const {
    RequireCurve();
    const float along = Stage::Clamp01(t) * curveCount();
    const int curve = std::min(static_cast<int>(along), curveCount() - 1);
    return Evaluate(formula, curve, along - curve);
}

Vec3 BezierSpline::GetPoint(float t) const {
    return Evaluate(Bezier::GetPoint, t);
}

Vec3 BezierSpline::GetVelocity(float t) const {
    return Evaluate(Bezier::GetFirstDerivative, t) - GetTransform().Position();
}

Vec3 BezierSpline::GetDirection(float t) const {
    return Stage::Normalized(GetVelocity(t));
}

// So many from each curve's start on, and then the end of the path.
void BezierSpline::TakeSamples(int steps) const {
    RequireCurve();
    if (steps < 1) throw std::invalid_argument("A spline must be sampled with at least one step");
    m_samples.clear();
    for (int curve = 0; curve < curveCount(); ++curve) {
        for (int step = 0; step < steps; ++step) {
            m_samples.push_back(Evaluate(Bezier::GetPoint, curve, static_cast<float>(step) / steps));
        }
    }
    m_samples.push_back(GetPoint(1));
}

std::array<Vec3, 2> BezierSpline::GetSegment(Vec3 point, int steps, Vec3& nearestPoint, Stage::Vec2& progresses) const {
    TakeSamples(steps);
    const size_t last = m_samples.size() - 1;
    const size_t nearest = NearestOf(m_samples, point);
    nearestPoint = m_samples[nearest];
    const bool liesBefore = nearest == last || (nearest > 0 && LiesBefore(point, m_samples[nearest - 1], nearestPoint,
                                                                          m_samples[nearest + 1]));
    const size_t first = liesBefore ? nearest - 1 : nearest;

    float length = 0;
    for (size_t i = 0; i < last; ++i) {
        const float next = length + Stage::Distance(m_samples[i], m_samples[i + 1]);
        if (i == first) progresses = {length, next};
        length = next;
    }
    if (length > 0) progresses /= length;
    return {m_samples[first], m_samples[first + 1]};
}

float BezierSpline::GetProgress(Vec3 point, int steps) const {
    Vec3 nearestPoint;
    return GetProgress(point, steps, nearestPoint);
}

float BezierSpline::GetProgress(Vec3 point, int steps, Vec3& nearestPoint) const {
    Stage::Vec2 progresses;
    const auto [start, end] = GetSegment(point, steps, nearestPoint, progresses);
    nearestPoint = Geometry::Math2D::projectPointOnSegment2DIn3D(start, end, point, false);
    const float along = Stage::InverseLerp(0.f, Stage::Distance(start, end), Stage::Distance(start, nearestPoint));
    return Stage::Lerp(progresses.x, progresses.y, along);
}

Vec3 BezierSpline::GetPositionAtProgress(float progress, int steps) const {
    if (steps >= 1) {
        TakeSamples(steps);
        for (int i = 0; i < std::ssize(m_samples); ++i) {
            const float t = (i / steps + static_cast<float>(i % steps) / steps) / curveCount();
            if (t >= Stage::Clamp01(progress)) return m_samples[i];
        }
    }
    Stage::Log::Error("WTF");
    return {};
}

Vec3 BezierSpline::GetNearestPointOnCurve(Vec3 point, int steps) const {
    TakeSamples(steps);
    m_samples.pop_back();
    return m_samples[NearestOf(m_samples, point)];
}

void BezierSpline::SetControlPoint(int index, Vec3 point) {
    const Vec3 shift = point - m_points.at(index);
    if (index % pointsPerCurve == 0) {
        if (index > 0) m_points[index - 1] += shift;
        if (index + 1 < controlPointCount()) m_points[index + 1] += shift;
    }
    m_points[index] = point;
    EnforceMode(index);
}

BezierControlPointMode BezierSpline::GetControlPointMode(int index) const {
    return m_modes.at(AnchorOf(index));
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    m_modes.at(AnchorOf(index)) = mode;
    EnforceMode(index);
}

// The handle on the side of `index` stays, and the other one follows it.
void BezierSpline::EnforceMode(int index) {
    const int anchor = AnchorOf(index);
    const BezierControlPointMode mode = m_modes.at(anchor);
    if (mode == BezierControlPointMode::Free || anchor == 0 || anchor >= curveCount()) return;

    const int middle = anchor * pointsPerCurve;
    const int side = index <= middle ? -1 : 1;
    Vec3& enforced = m_points[middle - side];
    Vec3 tangent = m_points[middle] - m_points[middle + side];
    if (mode == BezierControlPointMode::Aligned) {
        tangent = Stage::Normalized(tangent) * Stage::Distance(m_points[middle], enforced);
    }
    enforced = m_points[middle] + tangent;
}

void BezierSpline::AddCurve() {
    RequireCurve();
    const Vec3 end = m_points.back();
    const BezierControlPointMode mode = m_modes.at(curveCount() - 1);
    for (int i = 1; i <= pointsPerCurve; ++i) m_points.push_back(end + Vec3(i, 0, 0));
    m_modes.back() = mode;
    m_modes.push_back(mode);
    EnforceMode(controlPointCount() - 1 - pointsPerCurve);
}

void BezierSpline::RemovePoint(int index) {
    RequireCurve();
    const int anchor = AnchorOf(index);
    if (index < 0 || anchor > curveCount()) throw std::out_of_range("The spline has no such point");
    const auto first =
        m_points.begin() + std::clamp(anchor * pointsPerCurve - 1, 0, controlPointCount() - pointsPerCurve);
    m_points.erase(first, first + pointsPerCurve);
    m_modes.erase(m_modes.begin() + anchor);
}

void BezierSpline::Reset() {
    m_points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    m_modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
}

}  // namespace Helper::Bezier
