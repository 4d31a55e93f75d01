/*
 * Compares a rigid body at each physics step with the nearest point of the nav mesh, by horizontal
 * distance only. Outside the rim it reverses the body's motion if a bounce is ready, and otherwise
 * pushes it towards the mesh. When the body turns kinematic, `SetBackOnTheMesh` gets one chance to
 * move it.
 */
#include "interaction/player/StayInNavmesh.h"

#include "engine/Stage.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/RigidBody.h"

namespace Wendrake {
namespace {

constexpr float searchGrowth = 100;  // per second
constexpr float searchMargin = 1.5f;
constexpr float rimTolerance = 0.1f;
constexpr float farthestSetBack = 30;

}  // namespace

void StayInNavmesh::Describe(Stage::Type<StayInNavmesh>& type) {
    type.Field("replacementStrenght", &StayInNavmesh::replacementStrenght)
        .Field("bumpCooldow", &StayInNavmesh::bumpCooldow);
}

void StayInNavmesh::OnCreate() {
    m_rigidbody = GetComponent<Stage::RigidBody>();
}

void StayInNavmesh::OnPhysicsStep() {
    const bool isLoose = !m_rigidbody->IsKinematic();
    // The exchange comes first so that the state is stored in every step, whatever the test gives.
    if (std::exchange(m_wasLoose, isLoose) && !isLoose) SetBackOnTheMesh();

    const float step = Stage::Time::Delta();
    const Stage::Vec3 position = GetTransform().Position();
    const auto ground = Stage::Navigation::SamplePosition(position, m_searchingDistance);
    if (!ground) {
        // The reach starts from 0 and widens until some mesh is found: by 2 at a step of 0.02
        // seconds.
        m_searchingDistance += searchGrowth * step;
        return;
    }

    const Stage::Vec3 toGround = *ground - position;
    const float outside = std::hypot(toGround.x, toGround.z);
    if (outside <= rimTolerance) {
        m_OOB_BumpCooldown += step;
        m_timeOOB = 0;
        return;
    }

    // Leaves room to drift: 2 outside gives a reach of 3 in the next step.
    m_searchingDistance = searchMargin * outside;
    if (m_OOB_BumpCooldown >= bumpCooldow) {
        // Turns back the horizontal motion and keeps the vertical: (3, -2, 1) becomes (-3, -2,
        // -1).
        m_rigidbody->SetVelocity(m_rigidbody->Velocity() * Stage::Vec3(-1, 1, -1));
        m_OOB_BumpCooldown = 0;
    } else {
        m_timeOOB += step;
        m_rigidbody->AddForce(Stage::Normalized(toGround) * replacementStrenght.Evaluate(m_timeOOB));
    }
}

// Once it has stopped, as an item does when it settles. One that has been taken in hand is left where it is held.
void StayInNavmesh::SetBackOnTheMesh() {
    if (GetTransform().Parent()) return;
    const Stage::Vec3 position = GetTransform().Position();
    const auto ground = Stage::Navigation::SamplePosition(position, farthestSetBack);
    if (!ground || std::hypot(ground->x - position.x, ground->z - position.z) <= rimTolerance) return;
    GetTransform().SetPosition({ground->x, position.y, ground->z});
}

}  // namespace Wendrake
