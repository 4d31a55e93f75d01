/*
 * Keeps one nav mesh in step with the enabled surfaces and obstacles, and moves the agents.
 * Changes only set flags; `Mesh()` settles them, surfaces before holes, since a rebuild replaces
 * the mesh to be carved. `Advance` refreshes the obstacles, steps the walkers that are on the
 * mesh, then has the agents move their transforms.
 */
#include "engine/navigation/NavWorld.h"

#include "engine/core/Search.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Walker.h"

namespace Stage {

NavMesh* NavWorld::Mesh() {
    const bool lostOne = std::ranges::any_of(m_surfaces, std::logical_not());
    // Also looks again when a stored reference has gone empty, even if nobody reported it.
    if (std::exchange(m_surfacesChanged, false) || lostOne) FollowSurfaces();
    if (std::exchange(m_holesChanged, false) && m_mesh) {
        ++m_edition;
        m_mesh->SetHoles(Holes());
    }
    return m_mesh.get();
}

void NavWorld::Add(NavObstacle& obstacle) {
    m_obstacles.push_back(&obstacle);
    m_holesChanged = true;
}

void NavWorld::Remove(NavObstacle& obstacle) {
    std::erase(m_obstacles, &obstacle);
    m_holesChanged = true;
}

void NavWorld::Advance() {
    // `|=` does not short-circuit, so `Track` runs for every obstacle.
    for (NavObstacle* obstacle : m_obstacles) m_holesChanged |= obstacle->Track();
    m_walkers.clear();
    for (const NavAgent* agent : m_agents) {
        if (Walker& walker = agent->Settled(); walker.OnMesh()) m_walkers.push_back(&walker);
    }
    const float deltaTime = Time::Delta();
    if (deltaTime > 0) m_throng.Advance(m_walkers, deltaTime);
    for (NavAgent* agent : m_agents) agent->MoveTransform(deltaTime);
}

void NavWorld::FollowSurfaces() {
    std::vector<Ref<NavSurface>> surfaces = FindComponents<NavSurface>();
    std::erase_if(surfaces, [](const Ref<NavSurface>& surface) { return !surface->IsEnabled(); });
    if (surfaces == m_surfaces) return;
    m_surfaces = std::move(surfaces);
    // Dropped before building, so if `Build` throws there is no mesh rather than an outdated one.
    m_mesh.reset();
    ++m_edition;
    if (!m_surfaces.empty()) Contain(*m_surfaces.front(), [this] { Build(); });
}

void NavWorld::Build() {
    // Copies the first surface's `NavSettings` part into the terrain.
    NavTerrain terrain{*m_surfaces.front()};
    for (const Ref<NavSurface>& surface : m_surfaces) surface->AddTo(terrain);
    m_mesh = std::make_unique<NavMesh>(terrain, Holes());
}

std::vector<NavHole> NavWorld::Holes() const {
    std::vector<NavHole> holes;
    for (const NavObstacle* obstacle : m_obstacles) holes.push_back(obstacle->m_hole);
    return holes;
}

}  // namespace Stage
