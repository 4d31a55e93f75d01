#pragma once

#include <DetourPathCorridor.h>

#include "engine/maths/Ground.h"
#include "engine/navigation/NavGait.h"
#include "engine/navigation/NavMesh.h"

namespace Stage {

// An agent's place on the mesh, its path and its motion. The destination is remembered while there is no mesh to
// stand on, and planned for once there is.
class Walker {
public:
    explicit Walker(const NavGait& gait);

    // Puts it down on the mesh, which may be none, near a position, and plans again.
    void Place(NavMesh* mesh, Vec3 position);
    // Moves it along the ground, as far as the walls allow.
    void SlideTo(Vec3 position);

    bool SetDestination(Vec3 destination);
    void ClearPath();
    // Dictates the velocity of the next `Advance`.
    void Drive(Vec3 velocity);
    // Bends the wanted velocity towards one that passes the others.
    void Dodge(Vec3 clearVelocity, float deltaTime);
    void Advance(float deltaTime, bool jostled);

    const NavGait& Gait() const { return m_gait; }
    bool OnMesh() const { return m_mesh; }
    bool AreasChanged() const { return m_areas != m_gait.areaMask; }
    bool HasPath() const { return !m_path.corners.empty(); }
    bool AtRest() const { return !m_driven && m_velocity == Vec3(0) && (stopped || !HasPath()); }
    const NavPath& Path() const { return m_path; }
    const std::optional<Vec3>& Destination() const { return m_destination; }
    NavPoint Point() const { return {m_corridor.getFirstPoly(), Position()}; }
    Vec3 Position() const;
    Vec3 Velocity() const { return m_velocity; }
    Vec3 SteeringTarget() const;
    // Straight for the next corner, as if alone.
    Vec3 PathVelocity() const;
    Vec3 DesiredVelocity() const;

    bool stopped = false;

private:
    void Plan();
    void FindCorners();
    float TopSpeed() const;
    void Accelerate(float deltaTime);
    bool Jammed(float deltaTime, bool jostled);

    const NavGait& m_gait;
    NavMesh* m_mesh = nullptr;
    AreaMask m_areas = allAreas;
    dtQueryFilter m_filter;
    dtPathCorridor m_corridor;
    std::optional<Vec3> m_destination;
    NavPath m_path{NavPathStatus::Complete};
    Vec3 m_velocity{0};
    Vec3 m_dodge{0};
    bool m_driven = false;
    float m_nearestSoFar = 0;
    float m_jammedTime = 0;
};

}  // namespace Stage
