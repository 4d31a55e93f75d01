#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/maths/Vectors.h"

namespace Stage {
class NavAgent;
}

namespace Wendrake {

// Walks a group towards an end point, never far ahead of the player: it waits, and comes back for one who strays.
class CrowdWaitPlayer : public Stage::Component {
public:
    static void Describe(Stage::Type<CrowdWaitPlayer>& type);

    Stage::Ref<Stage::Transform> player;
    std::vector<Stage::Ref<Stage::NavAgent>> agents;
    Stage::Ref<Stage::Transform> endDestination;
    float maxDistFromPlayer = 0;
    float distTolerance = 20;  // in squared units: the band beyond that distance in which they wait
    float AvoidDist = 2;
    bool goNearPlayer = true;

private:
    void OnFrame() override;

    void Drive(Stage::NavAgent& agent) const;
    Stage::Vec3 WayOn(const Stage::NavAgent& agent) const;
};

}  // namespace Wendrake
