/*
 * Keeps agents in a line by checking each one, in every frame, against its neighbour ahead.
 * `followers` and `followersMotors` run in parallel, so a change to one must be made to the other
 * at the same index. `Drive` prefers the motor, and steers the agent itself where there is none.
 */
#include "interaction/player/QueueLeuLeu.h"

#include "engine/Stage.h"
#include "engine/navigation/NavAgent.h"
#include "interaction/player/CharacterMotor.h"

namespace Wendrake {

void QueueLeuLeu::Describe(Stage::Type<QueueLeuLeu>& type) {
    type.Field("followers", &QueueLeuLeu::followers)
        .Field("distance", &QueueLeuLeu::distance)
        .Field("toleranceAngle", &QueueLeuLeu::toleranceAngle)
        .Operation("AddFollower", &QueueLeuLeu::AddFollower)
        .Operation("RemoveLastFollower", &QueueLeuLeu::RemoveLastFollower)
        .Operation("RemoveFollower", &QueueLeuLeu::RemoveFollower);
}

void QueueLeuLeu::OnCreate() {
    // Drops motors that `AddFollower` may have listed before creation, which would otherwise
    // appear twice.
    followersMotors.clear();
    for (const auto& agent : followers) followersMotors.push_back(agent->GetComponent<CharacterMotor>());
}

void QueueLeuLeu::AddFollower(Stage::Ref<Stage::NavAgent> agent) {
    agent->SetEnabled(true);
    followers.push_back(agent);
    followersMotors.push_back(agent->GetComponent<CharacterMotor>());
}

void QueueLeuLeu::RemoveLastFollower() {
    if (!followers.empty()) Remove(std::ssize(followers) - 1);
}

void QueueLeuLeu::RemoveFollower(Stage::Ref<Stage::NavAgent> agent) {
    const auto found = std::ranges::find(followers, agent);
    if (found != followers.end()) Remove(found - followers.begin());
}

void QueueLeuLeu::Remove(std::ptrdiff_t index) {
    followers.erase(followers.begin() + index);
    // The motors are listed only once it has been created.
    if (index < std::ssize(followersMotors)) followersMotors.erase(followersMotors.begin() + index);
}

void QueueLeuLeu::OnFrame() {
    for (std::size_t index = 1; index < followers.size(); ++index) Drive(index);
}

void QueueLeuLeu::Drive(std::size_t index) {
    const Stage::Transform& ahead = followers[index - 1]->GetTransform();
    Stage::NavAgent& agent = *followers[index];
    const Stage::Ref<CharacterMotor> motor = followersMotors.at(index);

    const Stage::Vec3 toSpot = -ahead.Forward() * distance;
    const Stage::Vec3 toFollower = agent.GetTransform().Position() - ahead.Position();
    // The tolerance spans both sides: 30 allows 15 degrees to the left or right.
    const bool isInLine = Stage::Angle(toSpot, toFollower) <= toleranceAngle / 2;
    if (isInLine && Stage::Length(toFollower) <= distance) {
        return motor ? motor->StopImmediately() : agent.SetStopped(true);
    }

    // In line but too far, it heads for the walker ahead and is stopped once within `distance`.
    // Out of line, it heads for the spot `distance` behind that walker.
    const Stage::Vec3 destination = isInLine ? ahead.Position() : ahead.Position() + toSpot;
    if (motor) return motor->SetDestination(destination);
    // Lifts the stop that an earlier frame may have set.
    agent.SetStopped(false);
    agent.SetDestination(destination);
}

}  // namespace Wendrake
