/*
 * Finds the convex hull by walking from corner to corner. GetConvexHull starts at a point that
 * must be on the hull, and NextOnHull searches the whole set for the next corner until the walk is
 * back at the start. The turn test in orientation picks the winner of each search.
 */
#include "toolkit/geometry/Jarvis.h"

#include <algorithm>

namespace Wendrake::Jarvis {
namespace {

using Stage::Vec2;

std::vector<Vec2> Distinct(const std::vector<Vec2>& points) {
    std::vector<Vec2> distinct;
    for (Vec2 point : points) {
        const auto isSame = [&](Vec2 earlier) { return Stage::Same(earlier, point); };
        if (std::ranges::none_of(distinct, isSame)) distinct.push_back(point);
    }
    return distinct;
}

Vec2 NextOnHull(const std::vector<Vec2>& points, Vec2 from) {
    Vec2 best = from;
    for (Vec2 point : points) {
        // Counter-clockwise means that `best` lies left of the way to `point`, so `point` is
        // further right and takes over. While `best` is still `from` the turn is 0, and the
        // distance lets the first other point in.
        const Orientation turn = orientation(from, point, best);
        const bool isFarther = Stage::Distance(from, point) > Stage::Distance(from, best);
        if (turn == CounterClockwise || (turn == Collinear && isFarther)) best = point;
    }
    return best;
}

}  // namespace

Orientation orientation(Vec2 p, Vec2 q, Vec2 r) {
    // In doubles the products are exact, so nearly collinear points turn the same way whichever comes first.
    const glm::dvec2 in = glm::dvec2(q) - glm::dvec2(p);
    const glm::dvec2 out = glm::dvec2(r) - glm::dvec2(q);
    const double turn = in.y * out.x - in.x * out.y;
    return turn == 0 ? Collinear : turn > 0 ? Clockwise : CounterClockwise;
}

std::optional<std::vector<Vec2>> GetConvexHull(std::vector<Vec2> points, bool checkDuplicates) {
    if (points.size() < 2) return std::nullopt;
    if (points.size() < 4) return points;
    if (checkDuplicates) points = Distinct(points);

    // The lowest of the leftmost points is a true corner. One in the middle of a left edge would
    // be skipped by the walk, which could then not close.
    const Vec2 start = std::ranges::min(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    std::vector<Vec2> hull = {start};
    // The bound ends the walk even among points that are not numbers.
    while (hull.size() < points.size()) {
        const Vec2 next = NextOnHull(points, hull.back());
        if (next == start) break;
        hull.push_back(next);
    }
    return hull;
}

}  // namespace Wendrake::Jarvis
