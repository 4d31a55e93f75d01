#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/navigation/NavGait.h"

namespace Stage {

class Walker;

// Walks its object over the nav mesh. Paths are planned at once, and end when it arrives within its stopping distance
// or is disabled. Setting the transform slides it a short way along the ground, or teleports it.
class NavAgent : public Component, public NavGait {
public:
    static void Describe(Type<NavAgent>& type);

    NavAgent();
    ~NavAgent() override;

    // Heads for the nearest point that it can reach. False when it is disabled, or has no mesh under it yet.
    bool SetDestination(const Vec3& destination);
    // As it was given; its own position while it has none.
    Vec3 Destination() const;
    void ClearPath();
    // A stopped agent brakes, and keeps its path for when it goes on.
    void SetStopped(bool stopped);

    bool IsOnMesh() const;
    bool HasPath() const { return !Path().corners.empty(); }
    // What is left of it. Without corners once it has ended.
    const NavPath& Path() const;
    // 0 without a path.
    float RemainingDistance() const { return Path().Length(); }
    // The next corner; its own position without a path.
    Vec3 SteeringTarget() const;
    // From where it stands, over its areas. Its own path is left alone.
    NavPath FindPath(const Vec3& destination) const;

    // What it would like: along the path, round other agents.
    Vec3 DesiredVelocity() const;
    Vec3 Velocity() const;
    // For the agent's next move, even when stopped, in place of its own steering: how root motion drives it.
    void SetVelocity(const Vec3& velocity);

    void OnDrawAids(Aids& aids) override;
    float angularSpeed = 120;    // degrees a second
    bool updateRotation = true;  // turns to face the way that it moves

private:
    friend class NavWorld;

    void OnEnable() override;
    void OnDisable() override;
    // The walker, once it has caught up with the mesh and with the transform.
    Walker& Settled() const;
    void MoveTransform(float deltaTime);

    std::unique_ptr<Walker> m_walker;
    mutable std::optional<int> m_meshEdition;
    mutable Vec3 m_knownPosition;
};

}  // namespace Stage
