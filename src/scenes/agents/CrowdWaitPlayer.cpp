/*
 * Steers a group of agents along their paths to an end point while holding them near the player.
 * On each frame Drive takes the agents one at a time: WayOn supplies the direction of the next
 * stretch of path, and the distance from the spot one unit along it to the player decides whether
 * the agent walks, waits or turns back. Nothing is remembered between frames.
 */
#include "scenes/agents/CrowdWaitPlayer.h"

#include "engine/Stage.h"
#include "engine/navigation/NavAgent.h"
#include "scenes/agents/Avoidance.h"

namespace Wendrake {
namespace {

using Stage::Vec3;

constexpr float turnRate = 300;  // per second

void TurnTowards(Stage::Transform& transform, const Vec3& point) {
    // The difference would be zero here and give no direction to look along.
    if (Stage::Same(point, transform.Position())) return;
    const Stage::Quat facing = Stage::LookRotation(point - transform.Position());
    transform.SetRotation(Stage::Lerp(transform.Rotation(), facing, Stage::Time::Delta() * turnRate));
}

}  // namespace

void CrowdWaitPlayer::Describe(Stage::Type<CrowdWaitPlayer>& type) {
    type.Field("player", &CrowdWaitPlayer::player)
        .Field("agents", &CrowdWaitPlayer::agents)
        .Field("endDestination", &CrowdWaitPlayer::endDestination)
        .Field("maxDistFromPlayer", &CrowdWaitPlayer::maxDistFromPlayer)
        .Field("distTolerance", &CrowdWaitPlayer::distTolerance)
        .Field("AvoidDist", &CrowdWaitPlayer::AvoidDist)
        .Field("goNearPlayer", &CrowdWaitPlayer::goNearPlayer);
}

void CrowdWaitPlayer::OnFrame() {
    for (const Stage::Ref<Stage::NavAgent>& agent : agents) Drive(*agent);
}

void CrowdWaitPlayer::Drive(Stage::NavAgent& agent) const {
    Stage::Transform& transform = agent.GetTransform();
    const Vec3 position = transform.Position();
    const Vec3 playerPosition = player->Position();
    const Vec3 end = endDestination->Position();
    const Vec3 wayOn = WayOn(agent);
    // In squared units. With maxDistFromPlayer 5 and distTolerance 20, an agent walks below 25;
    // from 25 to 45, about 6.7 units out, it walks only if it is behind the player.
    const float excess =
        Stage::SquaredLength(position + wayOn - playerPosition) - maxDistFromPlayer * maxDistFromPlayer;
    const bool isBehind = Stage::Distance(position, end) > Stage::Distance(playerPosition, end);

    if (excess < 0 || (excess <= distTolerance && isBehind)) {
        const Vec3 next = position + Stage::Normalized(wayOn + AwayFromNeighbours(position, agents, AvoidDist));
        agent.SetDestination(next);
        return TurnTowards(transform, next);
    }
    if (excess <= distTolerance) {
        agent.SetDestination(position);
    } else if (goNearPlayer) {
        // With goNearPlayer off, the agent keeps its last destination out here.
        agent.SetDestination(playerPosition);
    }
    TurnTowards(transform, playerPosition);
}

Vec3 CrowdWaitPlayer::WayOn(const Stage::NavAgent& agent) const {
    const Vec3 end = endDestination->Position();
    const Stage::NavPath path = agent.FindPath(end);
    // Corner 0 is the start of the path, so corner 1 is the next to reach; without one it heads
    // straight for the end.
    return Stage::Normalized((path.corners.size() > 1 ? path.corners[1] : end) - agent.GetTransform().Position());
}

}  // namespace Wendrake
