/*
 * Measures walking distances for a navigation agent, along its current path or along one planned
 * just for the question.
 */
#include "toolkit/utilities/NavMeshExtentions.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavPath.h"

namespace Wendrake::NavMeshExtentions {

float ExactRemainingDistance(const Stage::NavAgent& agent) {
    return agent.RemainingDistance();
}

float ExactRemainingDistance(const Stage::NavAgent& agent, Stage::Vec3 position) {
    const Stage::NavPath path = agent.FindPath(position);
    // A length is never negative, so -1 cannot be mistaken for one, whereas 0 is a real distance.
    return path.status == Stage::NavPathStatus::Invalid ? -1 : path.Length();
}

}  // namespace Wendrake::NavMeshExtentions
