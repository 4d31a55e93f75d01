#pragma once

#include <list>
#include <optional>
#include <vector>

#include "engine/maths/Maths.h"

namespace Corvel::Geometry {

struct Polygon;

// Cuts a polygon into triangles: each hole is joined to the hull by a bridge, then ears are clipped off the one
// outline.
class Triangulator {
public:
    explicit Triangulator(const Polygon& polygon);

    // Three indices into the polygon's points for each triangle, clockwise. Nothing, with an error, when it gets stuck.
    std::optional<std::vector<int>> Triangulate();

    static bool IsConvex(Stage::Vec2 v0, Stage::Vec2 v1, Stage::Vec2 v2);

private:
    struct Vertex {
        Stage::Vec2 position;
        int index = 0;
        bool isConvex = false;
    };

    struct HoleData {
        int holeIndex = 0;
        int bridgeIndex = 0;
        Stage::Vec2 bridgePoint;
    };

    using Node = std::list<Vertex>::iterator;

    // Where a ray to the right first meets the outline, and the right-hand end of that edge.
    struct Crossing {
        float x = 0;
        Node edgeEnd;
    };

    static std::vector<HoleData> HolesFromTheRight(const Polygon& polygon);

    std::optional<Crossing> CastRight(Stage::Vec2 from);
    Node FindVisibleNode(Stage::Vec2 from, const Crossing& crossing);
    void Bridge(const Polygon& polygon, const HoleData& hole);
    bool IsEar(Node node);
    void Clip(Node ear);
    void UpdateConvexity(Node node);
    Node Next(Node node);
    Node Previous(Node node);

    std::list<Vertex> m_vertsInClippedPolygon;
    std::vector<int> m_tris;
};

}  // namespace Corvel::Geometry
