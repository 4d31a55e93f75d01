/*
 * Builds a smooth line through points and carries objects along it. OnCreate makes one curve for
 * each axis, all keyed by the distance covered so far, and PointAt evaluates the three at the same
 * distance. MoveAlongPath is a coroutine that asks for such a point every frame, at an eased share
 * of the time.
 */
#include "engine/motion/NamedPath.h"

#include <fmt/format.h>

#include "engine/Stage.h"
#include "engine/render/Aids.h"

namespace Stage {
namespace {

constexpr int aidSegments = 64;

Curve AlongAxis(const std::vector<Vec3>& points, int axis) {
    std::vector<Curve::Key> keys;
    float distance = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A repeated point would put two keys at one distance. (0,0,0), (3,0,0), (3,0,0), (3,4,0)
        // give keys at 0, 3 and 7.
        if (i > 0 && Same(points[i - 1], points[i])) continue;
        if (i > 0) distance += Distance(points[i - 1], points[i]);
        keys.push_back({distance, points[i][axis]});
    }
    return Curve::SmoothThrough(std::move(keys));
}

}  // namespace

void NamedPath::Describe(Type<NamedPath>& type) {
    type.Field("pathName", &NamedPath::pathName).Field("points", &NamedPath::points);
}

Ref<NamedPath> NamedPath::Find(std::string_view name) {
    for (const Ref<NamedPath>& path : FindComponents<NamedPath>()) {
        if (path->pathName == name) return path;
    }
    throw std::runtime_error(fmt::format("There is no path named '{}'", name));
}

void NamedPath::OnCreate() {
    m_axes = {AlongAxis(points, 0), AlongAxis(points, 1), AlongAxis(points, 2)};
}

Vec3 NamedPath::PointAt(float progress) const {
    const auto& [x, y, z] = m_axes;
    // All three curves have their keys at the same distances, so the end of one serves for all.
    const float distance = progress * x.EndTime();
    return GetTransform().PointToWorld({x.Evaluate(distance), y.Evaluate(distance), z.Evaluate(distance)});
}

void NamedPath::OnDrawAids(Aids& aids) {
    for (float i = 0; i < aidSegments; ++i) {
        aids.Line(PointAt(i / aidSegments), PointAt((i + 1) / aidSegments), Colors::cyan);
    }
}

Sequence MoveAlongPath(Ref<Transform> moved, Ref<NamedPath> path, float seconds, Easing easing) {
    // Both references are tested again after each wait, as either object may be gone by then.
    for (float elapsed = 0; moved && path; elapsed += Time::Delta()) {
        moved->SetPosition(path->PointAt(easing(Progress(elapsed, seconds))));
        // Tested after the move, so that the last step is at easing(1) whatever the frame rate.
        // With 0 seconds the first step is already the last.
        if (elapsed >= seconds) break;
        co_await NextFrame();
    }
}

}  // namespace Stage
