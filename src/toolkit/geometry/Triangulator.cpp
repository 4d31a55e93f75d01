/*
 * Turns a polygon with holes into a list of triangle indices. The constructor copies the hull into
 * a linked ring, then cuts the holes into it with CastRight, FindVisibleNode and Bridge.
 * Triangulate clips ears off that ring until two vertices are left, so it uses up what the
 * constructor built. Both stages rely on the isConvex flags, which must stay right as neighbours
 * change.
 */
#include "toolkit/geometry/Triangulator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "toolkit/geometry/Maths2D.h"
#include "toolkit/geometry/Polygon.h"

namespace Corvel::Geometry {
namespace {

using Stage::Vec2;

// The edge must not be level if its ends differ in x. CastRight sees to that, as it passes edges
// with p0.y <= y < p1.y.
float XAtHeight(Vec2 p0, Vec2 p1, float y) {
    if (Stage::Approximately(p0.x, p1.x)) return p1.x;
    return p0.x + (y - p0.y) / (p1.y - p0.y) * (p1.x - p0.x);
}

}  // namespace

Triangulator::Triangulator(const Polygon& polygon) {
    auto& outline = m_vertsInClippedPolygon;
    for (int i = 0; i < polygon.numHullPoints; ++i) outline.push_back({polygon.points[i], i});
    for (Node node = outline.begin(); node != outline.end(); ++node) UpdateConvexity(node);
    for (const HoleData& hole : HolesFromTheRight(polygon)) Bridge(polygon, hole);
}

bool Triangulator::IsConvex(Vec2 v0, Vec2 v1, Vec2 v2) {
    // Expects a counter-clockwise outline. A straight angle gives +1 and so is not convex, which
    // keeps triangles without area out.
    return Maths2D::SideOfLine(v0, v2, v1) == -1;
}

std::vector<Triangulator::HoleData> Triangulator::HolesFromTheRight(const Polygon& polygon) {
    std::vector<HoleData> holes;
    for (int hole = 0; hole < polygon.numHoles(); ++hole) {
        const auto points =
            std::span(polygon.points).subspan(polygon.IndexOfFirstPointInHole(hole), polygon.numPointsPerHole[hole]);
        const auto rightmost = std::ranges::max_element(points, {}, [](Vec2 point) { return point.x; });
        // An empty hole has no point to bridge from, and Bridge would take a remainder by its
        // count of 0.
        if (rightmost != points.end())
            holes.push_back({hole, static_cast<int>(rightmost - points.begin()), *rightmost});
    }
    // The rays go right, so the holes on that side have to be in the outline already; otherwise a
    // bridge could run through one of them.
    std::ranges::stable_sort(holes, std::greater(), [](const HoleData& hole) { return hole.bridgePoint.x; });
    return holes;
}

std::optional<Triangulator::Crossing> Triangulator::CastRight(Vec2 from) {
    std::optional<Crossing> nearest;
    for (Node node = m_vertsInClippedPolygon.begin(); node != m_vertsInClippedPolygon.end(); ++node) {
        const Vec2 p0 = node->position;
        const Vec2 p1 = Next(node)->position;
        // From inside, the outline is met where it runs upwards. That also tells the two sides of a bridge apart.
        if (p0.y > from.y || p1.y <= from.y) continue;
        const float x = XAtHeight(p0, p1, from.y);
        // A ray from (0, 0) meets the edge (3, -1)-(5, 1) at x = 4 and notes (5, 1). Where it
        // passes exactly through p0, p0 itself is noted.
        if (x > from.x && (!nearest || x < nearest->x))
            nearest = {x, p0.x > p1.x || p0.y == from.y ? node : Next(node)};
    }
    return nearest;
}

// Corners may jut in between the hole and the end of the edge that the ray met; the one at the flattest angle to the
// ray is hidden by none. Of the two copies of an earlier bridge's end, only one opens towards the hole.
Triangulator::Node Triangulator::FindVisibleNode(Vec2 from, const Crossing& crossing) {
    const auto opensTowardsHole = [&](Node node) {
        const bool leftOfIn = Maths2D::IsLeft(Previous(node)->position, node->position, from) >= 0;
        const bool leftOfOut = Maths2D::IsLeft(node->position, Next(node)->position, from) >= 0;
        // Inside a convex corner is what lies left of both edges; at a reflex one, left of either
        // is enough.
        return node->isConvex ? leftOfIn && leftOfOut : leftOfIn || leftOfOut;
    };
    const auto slopeThenDistance = [&](Node node) {
        const Vec2 way = node->position - from;
        return std::pair(std::abs(way.y) / way.x, way.x);
    };

    const Vec2 edgeEnd = crossing.edgeEnd->position;
    Node best = crossing.edgeEnd;
    for (Node node = m_vertsInClippedPolygon.begin(); node != m_vertsInClippedPolygon.end(); ++node) {
        if (node->position.x <= from.x || !opensTowardsHole(node)) continue;
        // A corner on the ray needs its own test, since the triangle has no area when the edge's
        // end is on the ray too.
        const bool isOnRay = node->position.y == from.y && node->position.x <= crossing.x;
        const bool isInTheWay =
            isOnRay || Maths2D::PointInTriangle(from, {crossing.x, from.y}, edgeEnd, node->position);
        // Equal ranks replace `best`, so that the copy of a bridge's end that opens towards the
        // hole can take over from edgeEnd, which was not tested.
        if (isInTheWay && slopeThenDistance(node) <= slopeThenDistance(best)) best = node;
    }
    return best;
}

void Triangulator::Bridge(const Polygon& polygon, const HoleData& hole) {
    const auto crossing = CastRight(hole.bridgePoint);
    if (!crossing) return;  // the hole lies outside the hull

    const Node start = FindVisibleNode(hole.bridgePoint, *crossing);
    const Node after = std::next(start);
    const int count = polygon.numPointsPerHole[hole.holeIndex];
    // One step more than there are points, to return to the bridge point. With the copy of `start`
    // below, a hole of 4 points adds 6 vertices.
    for (int step = 0; step <= count; ++step) {
        const int index = polygon.IndexOfPointInHole((hole.bridgeIndex + step) % count, hole.holeIndex);
        m_vertsInClippedPolygon.insert(after, {polygon.points[index], index});
    }
    m_vertsInClippedPolygon.insert(after, *start);
    // `after` needs no update: the vertex now before it has the same position as `start`.
    for (Node node = start; node != after; ++node) UpdateConvexity(node);
}

// Each clip takes one vertex and adds one triangle: a square with a square hole has 4 + 6 = 10
// vertices and gives 8 triangles. The search starts again from the front, since a clip can change
// which vertices are ears.
std::optional<std::vector<int>> Triangulator::Triangulate() {
    auto& outline = m_vertsInClippedPolygon;
    while (outline.size() >= 3) {
        Node ear = outline.begin();
        while (ear != outline.end() && !IsEar(ear)) ++ear;
        if (ear == outline.end()) {
            Stage::Log::Error("Error triangulating mesh. Aborted.");
            return std::nullopt;
        }
        Clip(ear);
    }
    return m_tris;
}

bool Triangulator::IsEar(Node node) {
    if (!node->isConvex) return false;
    const Vertex& previous = *Previous(node);
    const Vertex& next = *Next(node);
    return std::ranges::none_of(m_vertsInClippedPolygon, [&](const Vertex& other) {
        // Compared by index, since a bridge puts the same point in the outline twice, and a copy
        // on the triangle's corner would count as inside.
        const bool isOwnCorner =
            other.index == previous.index || other.index == node->index || other.index == next.index;
        return !isOwnCorner &&
               Maths2D::PointInTriangle(previous.position, node->position, next.position, other.position);
    });
}

void Triangulator::Clip(Node ear) {
    const Node previous = Previous(ear);
    const Node next = Next(ear);
    // Backwards along the counter-clockwise outline, which makes the triangle clockwise.
    m_tris.insert(m_tris.end(), {next->index, ear->index, previous->index});
    m_vertsInClippedPolygon.erase(ear);
    UpdateConvexity(previous);
    UpdateConvexity(next);
}

void Triangulator::UpdateConvexity(Node node) {
    node->isConvex = IsConvex(Previous(node)->position, node->position, Next(node)->position);
}

Triangulator::Node Triangulator::Next(Node node) {
    return ++node == m_vertsInClippedPolygon.end() ? m_vertsInClippedPolygon.begin() : node;
}

Triangulator::Node Triangulator::Previous(Node node) {
    return std::prev(node == m_vertsInClippedPolygon.begin() ? m_vertsInClippedPolygon.end() : node);
}

}  // namespace Corvel::Geometry
