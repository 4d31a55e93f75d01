/*
 * Answers position and path queries by snapping points to the current mesh, which is brought up to
 * date first, and searching it with a filter made from the area mask.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavWorld.h"

namespace Stage::Navigation {

std::optional<Vec3> SamplePosition(const Vec3& position, float maxDistance, AreaMask areas) {
    const NavMesh* mesh = NavWorld::Get().Mesh();
    const auto point = mesh ? mesh->Nearest(position, maxDistance, FilterFor(areas)) : std::nullopt;
    return point ? std::optional(point->position) : std::nullopt;
}

NavPath FindPath(const Vec3& from, const Vec3& to, AreaMask areas) {
    constexpr float reach = 2;
    const NavMesh* mesh = NavWorld::Get().Mesh();
    if (!mesh) return {};
    const dtQueryFilter filter = FilterFor(areas);
    const auto start = mesh->Nearest(from, reach, filter), goal = mesh->Nearest(to, reach, filter);
    // The default path has the status Invalid and no corners.
    if (!start || !goal) return {};

    const NavRoute route = mesh->FindRoute(*start, *goal, filter);
    NavPath path{route.status};
    // Leads to the route's own end, since a partial route stops short of `to`.
    mesh->FindCorners(start->position, route.end, route.polygons, path.corners);
    return path;
}

}  // namespace Stage::Navigation
