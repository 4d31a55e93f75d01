#pragma once

#include "engine/physics/Simulation.h"

namespace Stage {

class RigidBody;

// Keeps a rigid body, its transform and its mover in step. Between physics steps the transform shows a blend of the
// last two poses, so that the body moves smoothly at any frame rate.
class SimulatedBody {
public:
    explicit SimulatedBody(RigidBody& body) : component(body) {}

    bool NeedsAssembly() const;
    // The parts stand where the transform is.
    void Assemble(Simulation& simulation, std::vector<const Fixture*> parts);
    void Dismantle();

    // Takes over whatever the game has done to the transform since it was last written.
    void FollowTransform();
    void BeforeStep(float deltaTime);
    void AfterStep();
    // 0 is the pose before the last step, 1 the present one.
    void Show(float blend);

    RigidBody& component;

private:
    RigidPose TransformPose() const;

    std::unique_ptr<Mover> m_mover;
    RigidPose m_previous;
    RigidPose m_present;
    std::optional<RigidPose> m_shown;  // none while it is kinematic
    bool m_showsPresent = true;
};

}  // namespace Stage
