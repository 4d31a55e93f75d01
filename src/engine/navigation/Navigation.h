#pragma once

#include <optional>

#include "engine/navigation/NavPath.h"

// Questions put to the nav mesh, which joins the ground of all enabled surfaces.
namespace Stage::Navigation {

// The nearest point of the mesh, if one lies within `maxDistance`.
std::optional<Vec3> SamplePosition(const Vec3& position, float maxDistance, AreaMask areas = allAreas);

// Invalid when either end is more than two units from the mesh.
NavPath FindPath(const Vec3& from, const Vec3& to, AreaMask areas = allAreas);

}  // namespace Stage::Navigation
