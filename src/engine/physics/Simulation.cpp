/*
 * Runs a Bullet world in which each collider is a kinematic object of its own and each moving body
 * is another object, a compound of its parts' shapes. Fixtures and movers enter the world when
 * built and leave it when destroyed, so the simulation must outlive both. A step is cut into
 * substeps: velocities are noted, Bullet collides and solves, and its contact points are read for
 * pairs that began to touch. Casts and overlaps search the broad phase trees for fixtures, then
 * test their shapes.
 */
#include "engine/physics/Simulation.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btEmptyCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include "engine/maths/Shapes.h"

namespace Stage {
namespace {

constexpr float gravity = 9.81f;
constexpr float slowestBounce = 1;
constexpr float sleepSpeed = 0.1f;
constexpr float longestPush = 1;  // a collider that moves farther in one step was teleported
constexpr float leastThickness = 0.05f;
constexpr float mostSubsteps = 8;
constexpr float longestRay = 1e4f;
constexpr float raySkin = 0.02f;  // a ray that starts on a surface hits it
constexpr int pooledContacts = 256;

// Bullet pairs two objects when each one's mask holds the other's group. Solids and movers accept
// each other, movers also accept movers, and probes have an empty mask: they form no pairs and are
// found by Cast and Overlap.
enum Group { SolidGroup = 1, MoverGroup = 2, ProbeGroup = 4 };

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = pooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = pooledContacts;
    return info;
}

// Bullet keeps `1 - damping` of the speed each second.
float Damping(float drag) {
    // After t seconds the speed is multiplied by (1 - damping)^t = exp(-drag * t). No drag gives
    // 0; a drag of 2 gives about 0.86, which leaves 14% of the speed after one second.
    return 1 - std::exp(-drag);
}

// The plain average of the parts' positions in the body's space, whatever their sizes: x = 0 and x
// = 2 give x = 1. With no parts it is the body's origin.
btTransform MassCenter(const btTransform& body, std::span<const Fixture* const> parts) {
    btVector3 center(0, 0, 0);
    for (const Fixture* part : parts) center += body.invXform(part->Placement().getOrigin()) / parts.size();
    return btTransform(btQuaternion::getIdentity(), center);
}

// Calls `visit` with each fixture among the leaves that a search of the broad phase reaches.
template <class Visit>
struct FixtureVisitor : btDbvt::ICollide {
    explicit FixtureVisitor(Visit visit) : visit(visit) {}

    void Process(const btDbvtNode* leaf) override {
        auto& object = *static_cast<btCollisionObject*>(static_cast<btDbvtProxy*>(leaf->data)->m_clientObject);
        // The trees hold movers too. Their user pointer leads to a Mover, so the cast depends on
        // this flag; their parts are found as fixtures of their own.
        if (object.isKinematicObject()) visit(*static_cast<const Fixture*>(object.getUserPointer()), object);
    }

    Visit visit;
};

// The stretch of a ray that lies inside a box along the axes.
struct Passage {
    float enter = -raySkin;
    float leave = 0;
    Vec3 normal;  // of the side that it enters by; zero when it starts inside
};

// Cuts the ray with the two planes of each axis, keeping the latest entry and the earliest exit.
// For a box from x = 2 to 3 and a ray from the origin along x that meets it, enter is 2, leave is
// 3 and the normal is (-1, 0, 0).
std::optional<Passage> PassThrough(const Bounds& box, Vec3 origin, Vec3 direction, float maxDistance) {
    Passage passage{.leave = maxDistance};
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return std::nullopt;
            continue;
        }
        const float low = (box.min[axis] - origin[axis]) / direction[axis];
        const float high = (box.max[axis] - origin[axis]) / direction[axis];
        if (std::min(low, high) > passage.enter) {
            passage = {std::min(low, high), passage.leave};
            passage.normal[axis] = -Sign(direction[axis]);
        }
        passage.leave = std::min(passage.leave, std::max(low, high));
    }
    return passage.enter <= passage.leave ? std::optional(passage) : std::nullopt;
}

ColliderId IdOf(const btCollisionObject& object) {
    return static_cast<const Fixture*>(object.getUserPointer())->id;
}

// Exact, where Bullet's general test misses a floor that is hundreds of units wide.
std::optional<Simulation::Hit> CastAtBox(const btCollisionObject& object, Vec3 origin, Vec3 direction,
                                         float maxDistance) {
    const btTransform& pose = object.getWorldTransform();
    const Vec3 half =
        FromBullet(static_cast<const btBoxShape*>(object.getCollisionShape())->getHalfExtentsWithMargin());
    const Vec3 localOrigin = FromBullet(pose.invXform(ToBullet(origin)));
    // A vector times a matrix uses the transpose, which is the inverse of a rotation, so the
    // direction turns into the box's space. Lengths are kept, and distances hold in the world.
    const auto passage =
        PassThrough({-half, half}, localOrigin, FromBullet(ToBullet(direction) * pose.getBasis()), maxDistance);
    // Without a normal no side was entered past -raySkin: the ray starts inside the box or leaves
    // it just behind the origin. Neither is a hit.
    if (!passage || IsZero(passage->normal)) return std::nullopt;
    return Simulation::Hit{IdOf(object), FromBullet(pose.getBasis() * ToBullet(passage->normal)),
                           std::max(passage->enter, 0.f)};
}

// Bullet's ray test loses precision with the ray's length, so it gets only the stretch by the object.
std::optional<Simulation::Hit> CastAt(btCollisionObject& object, Vec3 origin, Vec3 direction, float maxDistance) {
    if (object.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE)
        return CastAtBox(object, origin, direction, maxDistance);

    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    const Bounds around{FromBullet(proxy.m_aabbMin) - raySkin, FromBullet(proxy.m_aabbMax) + raySkin};
    const auto passage = PassThrough(around, origin, direction, maxDistance);
    if (!passage || passage->enter == passage->leave) return std::nullopt;

    const RigidPose from{origin + direction * passage->enter}, to{origin + direction * passage->leave};
    btCollisionWorld::ClosestRayResultCallback result(ToBullet(from.position), ToBullet(to.position));
    btCollisionWorld::rayTestSingle(ToBullet(from), ToBullet(to), &object, object.getCollisionShape(),
                                    object.getWorldTransform(), result);
    if (!result.hasHit()) return std::nullopt;
    // The fraction counts along the stretch alone: between 40 and 42, a fraction of 0.25 is a
    // distance of 40.5.
    const float distance = std::lerp(passage->enter, passage->leave, result.m_closestHitFraction);
    return Simulation::Hit{IdOf(object), FromBullet(result.m_hitNormalWorld), std::max(distance, 0.f)};
}

struct PenetrationTest : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        found |= point.getDistance() <= 0;
        return 0;
    }

    bool found = false;
};

template <class Visit>
void ForEachContact(btDispatcher& dispatcher, Visit visit) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            visit(*manifold.getBody0(), *manifold.getBody1(), manifold.getContactPoint(j));
        }
    }
}

}  // namespace

// Gives layers and materials to each collider, where Bullet has them for whole bodies.
class Simulation::Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration& configuration, const LayerMatrix& layers)
        : btCollisionDispatcher(&configuration), m_layers(layers) {
        // The general algorithm makes a small ball wobble on a wide floor.
        m_boxSphere.m_swapped = true;
        // Bullet looks up an algorithm by both shape types in order. This one expects the sphere
        // first, hence the swapped twin for a leading box.
        registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &m_sphereBox);
        registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &m_boxSphere);
    }

    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                        btPersistentManifold* shared, ebtDispatcherQueryType query) override {
        const auto* first = static_cast<const Fixture*>(a->getCollisionShape()->getUserPointer());
        const auto* second = static_cast<const Fixture*>(b->getCollisionShape()->getUserPointer());
        // For a mover Bullet asks first about the compound, which has no user pointer and so
        // passes, then about its child shapes, which lead to their fixtures. That way layers are
        // judged collider by collider.
        if (!first || !second || m_layers.Meet(first->traits.layer, second->traits.layer)) {
            return btCollisionDispatcher::findAlgorithm(a, b, shared, query);
        }
        btCollisionAlgorithmConstructionInfo info(this, 0);
        return m_nothing.CreateCollisionAlgorithm(info, a, b);
    }

    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override {
        // This call makes the points, and the solver reads them later, so materials are set in
        // between. Friction of 0.2 and 0.6 becomes 0.4; bounciness of 0 and 0.8 becomes 0.8.
        btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
        ForEachContact(*this, [](const btCollisionObject& a, const btCollisionObject& b, btManifoldPoint& point) {
            const Fixture::Traits &first = FixtureAt(a, point.m_index0).traits,
                                  &second = FixtureAt(b, point.m_index1).traits;
            point.m_combinedFriction = (first.friction + second.friction) / 2;
            point.m_combinedRestitution = std::max(first.bounciness, second.bounciness);
        });
    }

private:
    const LayerMatrix& m_layers;
    btSphereBoxCollisionAlgorithm::CreateFunc m_sphereBox;
    btSphereBoxCollisionAlgorithm::CreateFunc m_boxSphere;
    btEmptyAlgorithm::CreateFunc m_nothing;
};

class Simulation::World : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    // Fixtures measure their own velocity.
    void saveKinematicState(btScalar) override {}
};

Fixture::Fixture(Simulation& simulation, ColliderId id, const Shape& shape, const RigidPose& pose, const Traits& traits)
    : id(id),
      traits(traits),
      m_simulation(simulation),
      m_shape(shape, traits.role != Role::Solid),
      m_object(0, nullptr, m_shape.Get()),
      m_measuredAt(ToBullet(pose.position)) {
    // The shape's pointer serves the dispatcher, the object's serves FixtureAt and the searches.
    // Both hold this address, so a fixture must stay where it was built.
    m_shape.Get()->setUserPointer(this);
    m_object.setUserPointer(this);
    m_object.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet does not refresh the bounding boxes of sleeping objects in this world, so MoveTo has
    // to do it.
    m_object.forceActivationState(ISLAND_SLEEPING);
    m_object.setWorldTransform(ToBullet(pose));
    const bool solid = traits.role == Role::Solid;
    // Bullet computes the bounding box on entry, so the placement is set before; WakeNeighbours
    // needs the broad phase handle that entry creates.
    m_simulation.m_world->addCollisionObject(&m_object, solid ? SolidGroup : ProbeGroup, solid ? MoverGroup : 0);
    WakeNeighbours();
}

Fixture::~Fixture() {
    WakeNeighbours();
    m_simulation.m_world->removeCollisionObject(&m_object);
}

bool Fixture::MoveTo(const RigidPose& pose) {
    if (ToBullet(pose) == Placement()) return false;
    // Parts are left out because they lie within their own mover's box and would wake it.
    const bool solid = traits.role == Role::Solid;
    // Once for bodies at the old place, which may lose their support, and again below for those at
    // the new one.
    if (solid) WakeNeighbours();
    m_object.setWorldTransform(ToBullet(pose));
    m_simulation.m_world->updateSingleAabb(&m_object);
    if (solid) WakeNeighbours();
    return true;
}

void Fixture::MeasureVelocity(float deltaTime) {
    // 0.1 units in 0.02 seconds make 5 units per second, while 3 units in one step count as a
    // teleport and give zero. deltaTime must be above zero.
    const btVector3 way = Placement().getOrigin() - m_measuredAt;
    m_object.setLinearVelocity(way.length() > longestPush ? btVector3(0, 0, 0) : way / deltaTime);
    m_measuredAt = Placement().getOrigin();
}

void Fixture::WakeNeighbours() {
    if (traits.role == Role::Trigger) return;
    for (Mover* mover : m_simulation.m_movers) mover->WakeIfNear(*m_object.getBroadphaseHandle());
}

Mover::Mover(Simulation& simulation, const RigidPose& pose, std::vector<const Fixture*> parts, const BodyTraits& traits)
    : m_simulation(simulation),
      m_parts(std::move(parts)),
      m_massCenter(MassCenter(ToBullet(pose), m_parts)),
      m_object(traits.mass, nullptr, &m_shape) {
    const btTransform frame = ToBullet(pose) * m_massCenter;
    // The children keep the order of m_parts, because FixtureAt uses Bullet's child index to look
    // a part up there.
    for (const Fixture* part : m_parts) m_shape.addChildShape(frame.inverseTimes(part->Placement()), part->Geometry());
    btVector3 min, max, inertia;
    m_shape.getAabb(btTransform::getIdentity(), min, max);
    // Half the shortest side, which SubstepsFor takes as the reach of one substep: 2 by 0.4 by 1
    // gives 0.2.
    m_thickness = std::max((max - min)[(max - min).minAxis()] / 2, leastThickness);
    // Bullet takes a compound's inertia from its bounding box. For a lone ball that would be 2/3 m
    // r^2 instead of 2/5 m r^2, and it would spin up too slowly.
    const bool ball = m_parts.size() == 1 && m_parts[0]->Geometry()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    (ball ? m_parts[0]->Geometry() : &m_shape)->calculateLocalInertia(traits.mass, inertia);

    m_object.setUserPointer(this);
    m_object.setMassProps(traits.mass, traits.freezeRotation ? btVector3(0, 0, 0) : inertia);
    m_object.setCenterOfMassTransform(frame);
    m_object.setDamping(Damping(traits.drag), Damping(traits.angularDrag));
    m_object.setSleepingThresholds(sleepSpeed, sleepSpeed);
    // Has to come before addRigidBody, which would otherwise give the body the world's gravity.
    m_object.setFlags(BT_DISABLE_WORLD_GRAVITY);
    m_object.setGravity({0, traits.useGravity ? -gravity : 0, 0});
    m_simulation.m_world->addRigidBody(&m_object, MoverGroup, MoverGroup | SolidGroup);
    m_simulation.m_movers.push_back(this);
}

Mover::~Mover() {
    // Fixtures reach the movers in this list through their broad phase handles, so a mover leaves
    // it before losing its own.
    std::erase(m_simulation.m_movers, this);
    m_simulation.m_world->removeRigidBody(&m_object);
}

RigidPose Mover::CurrentPose() const {
    // Undoes the offset to the center of mass: with that center at x = 1 and an unturned object at
    // x = 5, the body is at x = 4.
    return FromBullet(m_object.getWorldTransform() * m_massCenter.inverse());
}

Motion Mover::CurrentMotion() const {
    if (!Awake()) return {};
    return {FromBullet(m_object.getLinearVelocity()), FromBullet(m_object.getAngularVelocity())};
}

void Mover::MoveTo(const RigidPose& pose) {
    m_object.setCenterOfMassTransform(ToBullet(pose) * m_massCenter);
    m_object.activate();
}

void Mover::SetMotion(const Motion& motion) {
    m_object.setLinearVelocity(ToBullet(motion.velocity));
    m_object.setAngularVelocity(ToBullet(motion.angularVelocity));
    m_object.activate();
}

void Mover::WakeIfNear(const btBroadphaseProxy& other) {
    const btBroadphaseProxy& own = *m_object.getBroadphaseHandle();
    if (TestAabbAgainstAabb2(own.m_aabbMin, own.m_aabbMax, other.m_aabbMin, other.m_aabbMax)) m_object.activate();
}

Simulation::Simulation(const LayerMatrix& layers)
    : m_configuration(SmallPools()),
      m_dispatcher(std::make_unique<Dispatcher>(m_configuration, layers)),
      m_world(std::make_unique<World>(m_dispatcher.get(), &m_broadphase, &m_solver, &m_configuration)) {
    m_world->setForceUpdateAllAabbs(false);
    m_world->getDispatchInfo().m_deterministicOverlappingPairs = true;
    m_world->getSolverInfo().m_restitutionVelocityThreshold = slowestBounce;
}

// Members go in reverse order, so the world is destroyed before the solver, broad phase and
// dispatcher that it points to.
Simulation::~Simulation() = default;

const Fixture& Simulation::FixtureAt(const btCollisionObject& object, int part) {
    if (object.isKinematicObject()) return *static_cast<const Fixture*>(object.getUserPointer());
    return *static_cast<const Mover*>(object.getUserPointer())->m_parts.at(part);
}

bool Simulation::AnyAwake() const {
    return std::ranges::any_of(m_movers, &Mover::Awake);
}

std::vector<Simulation::Impact> Simulation::Step(float deltaTime) {
    std::vector<Impact> impacts;
    const int substeps = SubstepsFor(deltaTime);
    for (int i = 0; i < substeps; ++i) {
        // Solving a collision changes the velocity, and an impact has to tell how fast the two
        // met.
        for (Mover* mover : m_movers) mover->m_velocityBefore = mover->m_object.getLinearVelocity();
        // With a limit of 0 Bullet advances by exactly the time given, rather than saving it up
        // for fixed steps.
        m_world->stepSimulation(deltaTime / substeps, 0);
        NoteContacts(impacts);
    }
    // A pair can part and meet again within one call; a stable sort leaves its impacts in order of
    // time.
    std::ranges::stable_sort(impacts, {}, &Impact::pair);
    return impacts;
}

// Enough that no body moves farther than half its own size at once, and so passes through a thin wall.
int Simulation::SubstepsFor(float deltaTime) const {
    float needed = 1;
    for (const Mover* mover : m_movers) {
        // At 30 units per second, 0.02 seconds and a thickness of 0.25 this is 0.6 / 0.25 = 2.4,
        // so 3 substeps.
        needed = std::max(needed, mover->m_object.getLinearVelocity().length() * deltaTime / mover->m_thickness);
    }
    return static_cast<int>(std::ceil(std::min(needed, mostSubsteps)));
}

// A contact begins when two colliders touch, and lasts as long as Bullet keeps any point between them.
void Simulation::NoteContacts(std::vector<Impact>& impacts) {
    const auto velocity = [](const btCollisionObject& object) {
        if (object.isKinematicObject()) return FromBullet(btRigidBody::upcast(&object)->getLinearVelocity());
        return FromBullet(static_cast<const Mover*>(object.getUserPointer())->m_velocityBefore);
    };
    std::set<ColliderPair> touching;
    ForEachContact(*m_dispatcher, [&](const btCollisionObject& a, const btCollisionObject& b, btManifoldPoint& point) {
        const ColliderId first = FixtureAt(a, point.m_index0).id, second = FixtureAt(b, point.m_index1).id;
        const ColliderPair pair = std::minmax(first, second);
        // A known pair stays while a point remains, even across a gap, so that a slight lift
        // starts no new contact. A new pair needs a real touch or an impulse, and the insertion
        // lets just its first point report.
        if (m_touching.contains(pair)) {
            touching.insert(pair);
        } else if ((point.getDistance() <= 0 || point.getAppliedImpulse() > 0) && touching.insert(pair).second) {
            // Bullet's normal points from b towards a. With a = 7 and b = 3 the pair is (3, 7) and
            // the order -1: the normal turns towards 3, and the velocity is that of 7 less that of
            // 3.
            const float order = first < second ? 1 : -1;
            impacts.push_back({pair, FromBullet(point.getPositionWorldOnB()),
                               FromBullet(point.m_normalWorldOnB) * order, (velocity(b) - velocity(a)) * order});
        }
    });
    m_touching = std::move(touching);
}

std::vector<Simulation::Hit> Simulation::Cast(Vec3 origin, Vec3 direction, float maxDistance,
                                              const Filter& accepts) const {
    maxDistance = std::min(maxDistance, longestRay);
    std::vector<Hit> hits;
    FixtureVisitor visitor([&](const Fixture& fixture, btCollisionObject& object) {
        if (!accepts(fixture)) return;
        if (const auto hit = CastAt(object, origin, direction, maxDistance)) hits.push_back(*hit);
    });
    for (const btDbvt& tree : m_broadphase.m_sets) {
        // Begins raySkin behind the origin, to reach a collider whose surface the ray starts on.
        btDbvt::rayTest(tree.m_root, ToBullet(origin - direction * raySkin), ToBullet(origin + direction * maxDistance),
                        visitor);
    }
    std::ranges::sort(hits, {}, [](const Hit& hit) { return std::pair(hit.distance, hit.id); });
    return hits;
}

std::vector<ColliderId> Simulation::Overlap(btCollisionShape* shape, const btTransform& placement,
                                            const Filter& accepts) {
    btCollisionObject probe;
    probe.setCollisionShape(shape);
    probe.setWorldTransform(placement);
    std::vector<ColliderId> found;
    FixtureVisitor visitor([&](const Fixture& fixture, btCollisionObject& object) {
        if (!accepts(fixture)) return;
        PenetrationTest test;
        // The dispatcher's layer test holds here too: if `shape` is a fixture's own geometry, it
        // finds nothing on layers that its layer does not meet.
        m_world->contactPairTest(&probe, &object, test);
        if (test.found) found.push_back(fixture.id);
    });
    btVector3 min, max;
    shape->getAabb(placement, min, max);
    for (const btDbvt& tree : m_broadphase.m_sets) tree.collideTV(tree.m_root, btDbvtVolume::FromMM(min, max), visitor);
    std::ranges::sort(found);
    return found;
}

}  // namespace Stage
