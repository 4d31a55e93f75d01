#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Stage {
class NavAgent;
}

namespace Wendrake {

class CharacterMotor;

// Walks a line of agents in single file, each behind the one before. The first leads, and is not driven.
class QueueLeuLeu : public Stage::Component {
public:
    static void Describe(Stage::Type<QueueLeuLeu>& type);

    // Also enables the agent.
    void AddFollower(Stage::Ref<Stage::NavAgent> agent);
    void RemoveLastFollower();
    void RemoveFollower(Stage::Ref<Stage::NavAgent> agent);

    std::vector<Stage::Ref<Stage::NavAgent>> followers;
    std::vector<Stage::Ref<CharacterMotor>> followersMotors;  // one for each; empty where it has none
    float distance = 5;
    float toleranceAngle = 30;  // degrees: the whole wedge behind a walker in which the next may stand

private:
    void OnCreate() override;
    void OnFrame() override;

    void Drive(std::size_t index);
    void Remove(std::ptrdiff_t index);
};

}  // namespace Wendrake
