#pragma once

#include "engine/core/Service.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SimulatedBody.h"

namespace Stage {

// Mirrors the running colliders and bodies into the simulation, steps it, and tells the game of contacts.
// Changes in the scene are only noted; they are carried over before the next step or question.
class PhysicsWorld : public Service<PhysicsWorld> {
public:
    PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Reconsider(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Reconsider(RigidBody& body);

    std::vector<RayHit> Cast(const Ray& ray, float maxDistance, LayerMask layers);
    std::vector<Ref<Collider>> Overlap(const Shape& shape, const RigidPose& pose, LayerMask layers);

private:
    struct Entry {
        ColliderId id;
        Collider* collider;
        SimulatedBody* body = nullptr;
        std::unique_ptr<Fixture> fixture;
        Vec3 scale;
        RigidPose inBody;
        std::uint32_t poseVersion = 0;
        bool stale = true;
        bool moved = false;    // since the last step
        bool pushing = false;  // it moved before the last step

        bool IsPartOfMover() const { return fixture && fixture->traits.role == Fixture::Role::PartOfMover; }
    };
    using Couple = std::array<Ref<Collider>, 2>;
    struct Meeting {
        Couple couple;
        bool begins;
    };

    Entry* Find(ColliderId id);
    SimulatedBody* Find(const RigidBody* body);

    void CatchUp();
    void Refit(Entry& entry);
    void Follow(Entry& entry);
    void Assemble(SimulatedBody& body);
    RigidPose PoseInBody(const Entry& entry) const;

    void Step();
    std::vector<Simulation::Impact> Simulate();
    std::vector<Meeting> FindMeetings();
    bool CanTrigger(const Entry& a, const Entry& b) const;
    Couple CoupleOf(ColliderPair pair);

    void ShowPresent() { Show(1); }
    void ShowBlend();
    void Show(float blend);

    LayerMatrix m_layers = LayerMatrix::Load();
    Simulation m_simulation{m_layers};
    std::vector<Entry> m_entries;  // by id
    std::vector<std::unique_ptr<SimulatedBody>> m_bodies;
    std::set<ColliderPair> m_meeting;
    ColliderId m_lastId = 0;
};

}  // namespace Stage
