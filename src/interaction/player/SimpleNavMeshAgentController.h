#pragma once

#include "engine/core/Component.h"
#include "engine/maths/Maths.h"

namespace Stage {
class NavAgent;
}

namespace Wendrake {

// Lets scene events send an agent that has no motor to a place.
class SimpleNavMeshAgentController : public Stage::Component {
public:
    static void Describe(Stage::Type<SimpleNavMeshAgentController>& type);

    void SetDestination(Stage::Ref<Stage::Transform> place);
    void SetDestination(Stage::Vec3 position);
    // How fast it moves now, whereas `SetSpeed` gives its top speed.
    float GetSpeed() const;
    void SetSpeed(float speed);
    Stage::Vec3 GetSteeringTarget() const;

private:
    void OnAuthoringReset() override;

    Stage::Ref<Stage::NavAgent> m_agent;
};

}  // namespace Wendrake
