/*
 * Holds a tiled Detour mesh made from voxels and answers nearest-point, route and corner queries
 * on it. The constructor and SetHoles fill tiles through RemakeTile. FindRoute tries a straight
 * line, then a graph search, and when the end is out of reach a second search towards the nearest
 * polygon that the first one came to. CutCorners then shortens the result, with FindCorners to
 * show the turns and StraightWay to test each short cut. The searches share one query object, so
 * Searched has to be read before the next search replaces its nodes.
 */
#include "engine/navigation/NavMesh.h"

#include <stdexcept>

#include <DetourNode.h>
#include <glm/gtc/type_ptr.hpp>

namespace Stage {
namespace {

constexpr int searchNodes = 4096;
constexpr int mostPolygonsInTile = 1024;
constexpr int mostStoreys = 64;
constexpr int mostCorners = 128;
constexpr int straighteningPasses = 8;
constexpr float cornerCut = 1;  // how far before and after a turn a short cut is tried

using Polygons = std::array<dtPolyRef, NavMesh::longestRoute>;

std::vector<dtPolyRef> WithoutLoops(std::span<const dtPolyRef> polygons) {
    std::vector<dtPolyRef> kept;
    for (const dtPolyRef polygon : polygons) {
        // A polygon that comes up again takes with it all that followed its first visit: A B C B D
        // becomes A B D. For a new one `find` gives the end, and nothing is erased.
        kept.erase(std::ranges::find(kept, polygon), kept.end());
        kept.push_back(polygon);
    }
    return kept;
}

class NearestSearch : public dtPolyQuery {
public:
    NearestSearch(const dtNavMeshQuery& query, Vec3 wanted, float maxDistance)
        : m_query(query), m_wanted(wanted), m_distance(maxDistance) {}

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        // Detour may deliver the polygons in several batches; the best point so far is kept
        // between them.
        for (const dtPolyRef polygon : std::span(polygons, count)) Consider(polygon);
    }

    void Consider(dtPolyRef polygon) {
        Vec3 point;
        m_query.closestPointOnPoly(polygon, &m_wanted.x, &point.x, nullptr);
        const float distance = Distance(point, m_wanted);
        // The limit shrinks with each find. Starting from 5, distances of 4, 6 and 3 leave the
        // point at 3.
        if (distance > m_distance) return;
        m_distance = distance;
        found = NavPoint{polygon, point};
    }

    std::optional<NavPoint> found;

private:
    const dtNavMeshQuery& m_query;
    Vec3 m_wanted;
    float m_distance;
};

NavPoint NearestAmong(const dtNavMeshQuery& query, std::span<const dtPolyRef> polygons, Vec3 wanted) {
    NearestSearch search(query, wanted, infinity);
    for (const dtPolyRef polygon : polygons) search.Consider(polygon);
    // Throws for an empty span, so callers must pass at least one polygon.
    return search.found.value();
}

// The polygons that the last search for a path came to.
std::vector<dtPolyRef> Searched(const dtNavMeshQuery& query) {
    const dtNodePool& nodes = *query.getNodePool();
    std::vector<dtPolyRef> polygons;
    // Detour counts its nodes from 1; index 0 stands for no node.
    for (int i = 1; i <= nodes.getNodeCount(); ++i) polygons.push_back(nodes.getNodeAtIdx(i)->id);
    return polygons;
}

}  // namespace

dtQueryFilter FilterFor(AreaMask areas) {
    dtQueryFilter filter;
    // Detour lets a polygon pass when it shares at least one flag with the filter.
    filter.setIncludeFlags(static_cast<unsigned short>(areas));
    return filter;
}

NavMesh::NavMesh(const NavTerrain& terrain, std::vector<NavHole> holes) : m_voxels(terrain), m_holes(std::move(holes)) {
    const Vec3 origin = m_voxels.Min();
    // Each storey is a Detour tile of its own, several at the same coordinates, so the limit comes
    // from the count of storeys and not of tiles.
    const dtNavMeshParams layout{.orig = {origin.x, origin.y, origin.z},
                                 .tileWidth = m_voxels.TileWidth(),
                                 .tileHeight = m_voxels.TileWidth(),
                                 .maxTiles = std::max(m_voxels.StoreyCount(), 2),
                                 .maxPolys = mostPolygonsInTile};
    if (dtStatusFailed(m_mesh.init(&layout)) || dtStatusFailed(m_query.init(&m_mesh, searchNodes))) {
        throw std::runtime_error("The nav mesh cannot be built: it has too many tiles");
    }
    for (int tile = 0; tile < m_voxels.TileCount(); ++tile) RemakeTile(tile);
}

void NavMesh::SetHoles(std::vector<NavHole> holes) {
    std::vector<NavHole> changed;
    const auto addMissing = [&](const auto& these, const auto& from) {
        for (const NavHole& hole : these) {
            if (std::ranges::find(from, hole) == from.end()) changed.push_back(hole);
        }
    };
    // A hole that has moved is listed twice, as it is and as it was, so that the ground it left is
    // remade too.
    addMissing(holes, m_holes);
    addMissing(m_holes, holes);
    // Stored before the loop, because RemakeTile cuts out the holes in m_holes.
    m_holes = std::move(holes);

    for (int tile = 0; tile < m_voxels.TileCount(); ++tile) {
        const auto touches = [&](const NavHole& hole) { return m_voxels.Touches(tile, hole); };
        if (std::ranges::any_of(changed, touches)) RemakeTile(tile);
    }
}

void NavMesh::RemakeTile(int tile) {
    const glm::ivec2 at = m_voxels.Coordinates(tile);
    std::array<const dtMeshTile*, mostStoreys> old;
    const int count = m_mesh.getTilesAt(at.x, at.y, old.data(), old.size());
    // The old storeys have to go first: Detour refuses a tile whose place and layer are taken.
    for (int i = 0; i < count; ++i) m_mesh.removeTile(m_mesh.getTileRef(old[i]), nullptr, nullptr);

    for (NavTileData& storey : m_voxels.Polygonise(tile, m_holes)) {
        if (dtStatusFailed(m_mesh.addTile(storey.bytes.get(), storey.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            throw std::runtime_error("The nav mesh cannot be built: a tile has too many polygons");
        }
        // With DT_TILE_FREE_DATA the mesh owns the bytes once addTile has succeeded. After a
        // failure they still belong to the storey, which frees them.
        storey.bytes.release();
    }
}

std::optional<NavPoint> NavMesh::Nearest(Vec3 position, float maxDistance, const dtQueryFilter& filter) const {
    // The negated comparison turns away NaN as well. An infinite distance passes, and `reach`
    // limits it to the size of the mesh.
    if (!(maxDistance >= 0) || !std::isfinite(glm::length(position))) return std::nullopt;
    // Detour visits every tile coordinate of the box that it is given, whether there is ground or not.
    const Vec3 center = glm::clamp(position, m_voxels.Min(), m_voxels.Max());
    const Vec3 reach = glm::min(Vec3(maxDistance), m_voxels.Max() - m_voxels.Min());

    // The clamped centre loses nothing within the bounds, as no point there is farther from it
    // than from `position` on any axis. Distances are still measured from `position`.
    NearestSearch search(m_query, position, maxDistance);
    m_query.queryPolygons(&center.x, &reach.x, &filter, &search);
    return search.found;
}

NavRoute NavMesh::FindRoute(const NavPoint& from, const NavPoint& to, const dtQueryFilter& filter) const {
    NavRoute route{StraightWay(from, to, filter), to.position, NavPathStatus::Complete};
    if (!route.polygons.empty()) return route;

    route.polygons = SearchWay(from, to, filter);
    // When findPath cannot arrive, it returns the way to the polygon that it judged closest, so
    // the last polygon tells whether the end was reached.
    if (!route.polygons.empty() && route.polygons.back() != to.polygon) {
        // Detour's own choice of an end goes by the middles of edges, and may be far from the nearest point.
        route.polygons = SearchWay(from, NearestAmong(m_query, Searched(m_query), to.position), filter);
        route.status = NavPathStatus::Partial;
    }
    // A fresh route is Invalid, whereas this one is already marked Complete or Partial.
    if (route.polygons.empty()) return {};
    // A partial route may end in another polygon, so its end becomes the point there that is
    // nearest to the one wanted.
    m_query.closestPointOnPoly(route.polygons.back(), &to.position.x, &route.end.x, nullptr);

    // For the same reason its way may turn at the corner of a tile, in open ground.
    for (int pass = 0; pass < straighteningPasses; ++pass) {
        // One cut can make room for another, so passes go on until one changes nothing or the
        // limit is reached.
        if (!CutCorners(from.position, route, filter)) break;
    }
    return route;
}

std::vector<dtPolyRef> NavMesh::StraightWay(const NavPoint& from, const NavPoint& to,
                                            const dtQueryFilter& filter) const {
    Polygons crossed;
    int count = 0;
    float reached = 0;
    Vec3 wallNormal;
    m_query.raycast(from.polygon, &from.position.x, &to.position.x, &filter, &reached, &wallNormal.x, crossed.data(),
                    &count, crossed.size());
    // The ray ignores height and could arrive below or above the end on another storey, so the
    // last polygon decides and not `reached`.
    if (count == 0 || crossed[count - 1] != to.polygon) return {};
    return {crossed.begin(), crossed.begin() + count};
}

std::vector<dtPolyRef> NavMesh::SearchWay(const NavPoint& from, const NavPoint& to, const dtQueryFilter& filter) const {
    Polygons found;
    int count = 0;
    m_query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, found.data(), &count,
                     found.size());
    return {found.begin(), found.begin() + count};
}

bool NavMesh::CutCorners(Vec3 from, NavRoute& route, const dtQueryFilter& filter) const {
    std::vector<Vec3> corners;
    FindCorners(from, route.end, route.polygons, corners);
    const std::vector<dtPolyRef> before = route.polygons;
    // The first and last corners are the route's ends; only those between them are turns.
    for (std::size_t turn = 1; turn + 1 < corners.size(); ++turn) {
        // Going no farther than the middle of a stretch keeps the cuts of neighbouring turns from
        // overlapping. Towards a corner 6 away the point is 1 from the turn, towards one 1.2 away
        // it is 0.6.
        const auto towards = [&](const Vec3& neighbour) {
            return NearestAmong(m_query, route.polygons,
                                MoveTowards(corners[turn], (corners[turn] + neighbour) / 2.f, cornerCut));
        };
        const std::vector<dtPolyRef> cut = StraightWay(towards(corners[turn - 1]), towards(corners[turn + 1]), filter);
        // The sum still includes the polygons about to be replaced, so the result cannot exceed
        // longestRoute.
        if (cut.empty() || route.polygons.size() + cut.size() > longestRoute) continue;
        const auto first = std::ranges::find(route.polygons, cut.front());
        // Searching from `first` on accepts only a cut that runs forward along the route. If the
        // front is missing, both are the end.
        const auto last = std::find(first, route.polygons.end(), cut.back());
        if (last == route.polygons.end()) continue;
        // In A B C D, the cut B E D replaces B to D and gives A B E D.
        route.polygons.insert(route.polygons.erase(first, last + 1), cut.begin(), cut.end());
        // The cut may cross polygons that the rest of the route also visits.
        route.polygons = WithoutLoops(route.polygons);
    }
    // Compared as a whole, so that a cut through the same polygons does not count as progress.
    return route.polygons != before;
}

void NavMesh::FindCorners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons, std::vector<Vec3>& corners) const {
    std::array<float, 3 * mostCorners> points;
    int count = 0;
    m_query.findStraightPath(&from.x, &to.x, polygons.data(), polygons.size(), points.data(), nullptr, nullptr, &count,
                             mostCorners);
    corners.clear();
    for (int i = 0; i < count; ++i) corners.push_back(glm::make_vec3(&points[3 * i]));
}

std::vector<std::pair<Vec3, Vec3>> NavMesh::Rim() const {
    std::vector<std::pair<Vec3, Vec3>> rim;
    for (int index = 0; index < m_mesh.getMaxTiles(); ++index) {
        const dtMeshTile& tile = *m_mesh.getTile(index);
        // Detour keeps a slot for every tile allowed; one without a header is empty.
        if (!tile.header) continue;
        for (const dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) {
            // The remainder closes the outline: with 4 vertices, side 3 runs from vertex 3 to
            // vertex 0.
            const auto vertex = [&](int i) {
                return glm::make_vec3(&tile.verts[3 * polygon.verts[i % polygon.vertCount]]);
            };
            for (int side = 0; side < polygon.vertCount; ++side) {
                // A side that may link to another tile holds a nonzero mark, so seams between
                // tiles are not taken for rim.
                if (polygon.neis[side] == 0) rim.emplace_back(vertex(side), vertex(side + 1));
            }
        }
    }
    return rim;
}

}  // namespace Stage
