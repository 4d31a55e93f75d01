#pragma once

#include "engine/core/Component.h"
#include "engine/maths/Curve.h"

namespace Stage {
class RigidBody;
}

namespace Wendrake {

// Keeps a loose body, such as a ball, over the nav mesh: it bounces back at the rim, and is pushed if that fails. One
// that comes to rest outside all the same is set back on the rim, so that a player can always reach it.
class StayInNavmesh : public Stage::Component {
public:
    static void Describe(Stage::Type<StayInNavmesh>& type);

    Stage::Curve replacementStrenght = Stage::Curve::Linear();  // the push, by seconds spent outside
    float bumpCooldow = 0.5f;                                   // seconds inside before it may bounce again

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void SetBackOnTheMesh();

    Stage::Ref<Stage::RigidBody> m_rigidbody;
    float m_OOB_BumpCooldown = 0;
    float m_timeOOB = 0;
    float m_searchingDistance = 0;
    bool m_wasLoose = false;
};

}  // namespace Wendrake
