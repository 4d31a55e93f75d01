#pragma once

#include "engine/core/Service.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Throng.h"

namespace Stage {

class NavAgent;
class NavObstacle;
class NavSurface;

// Owns the nav mesh and moves the agents. The mesh is built, and carved, when it is next asked for.
class NavWorld : public Service<NavWorld> {
public:
    NavWorld() { Join(Phase::Navigation, &NavWorld::Advance); }

    // Null while there is no surface.
    NavMesh* Mesh();
    // Changes whenever polygons that were handed out may be gone.
    int Edition() const { return m_edition; }

    void SurfacesChanged() { m_surfacesChanged = true; }
    void Add(NavAgent& agent) { m_agents.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(m_agents, &agent); }
    void Add(NavObstacle& obstacle);
    void Remove(NavObstacle& obstacle);

private:
    void Advance();
    void FollowSurfaces();
    void Build();
    std::vector<NavHole> Holes() const;

    std::unique_ptr<NavMesh> m_mesh;
    std::vector<Ref<NavSurface>> m_surfaces;  // those that the mesh was built from
    std::vector<NavObstacle*> m_obstacles;
    std::vector<NavAgent*> m_agents;
    std::vector<Walker*> m_walkers;
    Throng m_throng;
    int m_edition = 0;
    bool m_surfacesChanged = false;
    bool m_holesChanged = false;
};

}  // namespace Stage
