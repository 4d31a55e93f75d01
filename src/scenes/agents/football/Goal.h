#pragma once

#include "scenes/agents/AgentAnimatorController.h"
#include "scenes/agents/football/Footwork.h"

namespace Wendrake {

// The goalkeeper, beside its nav agent: it stands at its base, and clears a ball that comes near there.
class Goal : public Stage::Component, public KickRange {
public:
    enum class State { Waiting, ChasingBall };

    static void Describe(Stage::Type<Goal>& type);

    Stage::Ref<Ball> ball;
    Stage::Ref<Stage::Transform> basePosition;
    Stage::Ref<Stage::Transform> shootAt;
    float speed = 7;
    float defenseZone = 10;  // a radius round the base
    float lookAtAttenuation = 3;
    float controlStrength = 3;  // of a touch while `shootAt` is behind it

private:
    void OnCreate() override;
    void OnFrame() override;

    void ReturnToBase();
    void ChaseBall();
    Kick Clearance() const;

    Stage::Ref<Stage::NavAgent> m_agent;
    State m_state = State::Waiting;
    Foot m_foot;
};

class GoalAgentAnimatorController : public AgentAnimatorController {
public:
    Stage::Vec3 GetDesiredLookAtDirection() const override;

private:
    void SpecificAwake() override;

    Stage::Ref<Goal> m_goal;
};

}  // namespace Wendrake
