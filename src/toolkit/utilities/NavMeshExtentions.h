#pragma once

#include "engine/maths/Maths.h"

namespace Stage {
class NavAgent;
}

namespace Wendrake::NavMeshExtentions {

// Along the corners of the agent's path; 0 without one.
float ExactRemainingDistance(const Stage::NavAgent& agent);

// How far the agent would walk towards a position, or -1 when no path can be planned. It stays on its own way.
float ExactRemainingDistance(const Stage::NavAgent& agent, Stage::Vec3 position);

}  // namespace Wendrake::NavMeshExtentions
