#pragma once

#include <optional>
#include <span>
#include <vector>

#include <DetourNavMeshQuery.h>

#include "engine/navigation/NavPath.h"
#include "engine/navigation/NavVoxels.h"

namespace Stage {

// A point on the mesh, with the polygon that holds it.
struct NavPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
};

// The polygons to cross on the way to `end`.
struct NavRoute {
    std::vector<dtPolyRef> polygons;
    Vec3 end;
    NavPathStatus status = NavPathStatus::Invalid;
};

dtQueryFilter FilterFor(AreaMask areas);

// The walkable polygons, and the searches over them.
class NavMesh {
public:
    static constexpr int longestRoute = 512;  // polygons

    NavMesh(const NavTerrain& terrain, std::vector<NavHole> holes);

    // Remakes the tiles whose holes have changed.
    void SetHoles(std::vector<NavHole> holes);

    std::optional<NavPoint> Nearest(Vec3 position, float maxDistance, const dtQueryFilter& filter) const;
    NavRoute FindRoute(const NavPoint& from, const NavPoint& to, const dtQueryFilter& filter) const;
    // Pulls the way through the polygons taut.
    void FindCorners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons, std::vector<Vec3>& corners) const;

    // The sides of all polygons that have no neighbour there, as pairs of points.
    std::vector<std::pair<Vec3, Vec3>> Rim() const;
    dtNavMeshQuery& Query() { return m_query; }

private:
    void RemakeTile(int tile);
    // Empty when the line leaves the mesh.
    std::vector<dtPolyRef> StraightWay(const NavPoint& from, const NavPoint& to, const dtQueryFilter& filter) const;
    std::vector<dtPolyRef> SearchWay(const NavPoint& from, const NavPoint& to, const dtQueryFilter& filter) const;
    // Leads the route inside every turn that no wall forces. False when there was none.
    bool CutCorners(Vec3 from, NavRoute& route, const dtQueryFilter& filter) const;

    NavVoxels m_voxels;
    std::vector<NavHole> m_holes;
    dtNavMesh m_mesh;
    dtNavMeshQuery m_query;
};

}  // namespace Stage
