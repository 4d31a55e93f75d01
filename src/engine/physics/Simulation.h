#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BodyTraits.h"
#include "engine/physics/BulletShape.h"
#include "engine/physics/LayerMatrix.h"

namespace Stage {

class Simulation;

// Colliders are numbered as they are enabled; everything that the game sees is ordered by these numbers.
using ColliderId = std::int64_t;
using ColliderPair = std::pair<ColliderId, ColliderId>;  // the lower first

// One collider inside Bullet. Questions always find it; bodies bump into it only if it is a `Solid`.
class Fixture {
public:
    enum class Role { Solid, Trigger, PartOfMover };
    struct Traits {
        Role role;
        Layer layer;
        float friction;
        float bounciness;
    };

    Fixture(Simulation& simulation, ColliderId id, const Shape& shape, const RigidPose& pose, const Traits& traits);
    ~Fixture();

    // False when it stands there already.
    bool MoveTo(const RigidPose& pose);
    // Turns the way it was moved since the last step into the velocity with which it pushes bodies in the next.
    void MeasureVelocity(float deltaTime);

    btCollisionShape* Geometry() const { return m_shape.Get(); }
    const btTransform& Placement() const { return m_object.getWorldTransform(); }

    const ColliderId id;
    const Traits traits;

private:
    void WakeNeighbours();

    Simulation& m_simulation;
    BulletShape m_shape;
    btRigidBody m_object;
    btVector3 m_measuredAt;
};

// A body that the simulation moves, made of fixtures that must outlive it.
class Mover {
public:
    Mover(Simulation& simulation, const RigidPose& pose, std::vector<const Fixture*> parts, const BodyTraits& traits);
    ~Mover();

    RigidPose CurrentPose() const;
    Motion CurrentMotion() const;
    bool Awake() const { return m_object.isActive(); }
    void MoveTo(const RigidPose& pose);
    void SetMotion(const Motion& motion);
    void WakeIfNear(const btBroadphaseProxy& other);

private:
    friend Simulation;

    Simulation& m_simulation;
    std::vector<const Fixture*> m_parts;
    btTransform m_massCenter;  // seen from the body's own pose
    btCompoundShape m_shape{false};
    btRigidBody m_object;
    float m_thickness;
    btVector3 m_velocityBefore{0, 0, 0};
};

// Bullet's world. It knows colliders only by number, and calls no game code.
class Simulation {
public:
    struct Hit {
        ColliderId id;
        Vec3 normal;
        float distance;
    };
    struct Impact {
        ColliderPair pair;
        Vec3 point;
        Vec3 normal;            // towards the first
        Vec3 relativeVelocity;  // the second's, seen from the first
    };
    using Filter = std::function<bool(const Fixture&)>;

    explicit Simulation(const LayerMatrix& layers);
    ~Simulation();

    bool AnyAwake() const;
    // Answers the contacts that began.
    std::vector<Impact> Step(float deltaTime);

    // The nearest first. `direction` has length 1.
    std::vector<Hit> Cast(Vec3 origin, Vec3 direction, float maxDistance, const Filter& accepts) const;
    std::vector<ColliderId> Overlap(btCollisionShape* shape, const btTransform& placement, const Filter& accepts);

private:
    friend Fixture;
    friend Mover;
    class Dispatcher;
    class World;

    static const Fixture& FixtureAt(const btCollisionObject& object, int part);
    int SubstepsFor(float deltaTime) const;
    void NoteContacts(std::vector<Impact>& impacts);

    btDefaultCollisionConfiguration m_configuration;
    std::unique_ptr<btCollisionDispatcher> m_dispatcher;
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_world;
    std::vector<Mover*> m_movers;
    std::set<ColliderPair> m_touching;
};

}  // namespace Stage
