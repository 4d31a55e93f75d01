#pragma once

#include "scenes/agents/AgentAnimatorController.h"
#include "scenes/agents/GenericAgent.h"
#include "scenes/agents/football/Footwork.h"

namespace Wendrake {

struct FootballerAgentSettings : AgentSettings, KickRange {
    static void Describe(Stage::Type<FootballerAgentSettings>& type);

    Stage::Ref<Ball> ball;
    Stage::Ref<Stage::Transform> path;  // its children are the nodes along which play moves
    float agentsAvoidanceWeight = 0.3f;
    float destinationDirectionWeight = 1;
    float speed = 7;
    float acceleration = 13;
    float angularSpeed = 160;
    float lookAtAttenuation = 3;
    float minDistanceBetweenAgents = 5;
    float minDistanceFromBall = 12;    // the middle of the band in which they wait
    float distanceFromBallRange = 10;  // half its width
    bool awareOfPlayer = true;
    float playerIsChasingDistance = 5;  // nobody chases a ball that is this near the player
    float controlStrength = 2;          // of the first touch of a dribble; each further one adds as much
    float maxReactionTimeAfterShoot = 2;
    float chanceToShootTowarsNextNode = 0.1f;
};

// A child at football: keeps its distance from the ball until its manager sends it after it, then dribbles or passes.
class FootballerAgent : public ExtendedGenericAgent {
public:
    enum class State { WaitingForBall, ChasingBall, Waiting };

    State GetState() const { return m_state; }
    // While it is still taken aback by a pass, only a chase is accepted.
    void SetState(State state);
    Stage::Vec3 ToBall() const;

    Stage::Event<> shoot;                       // at a pass, just before the ball is struck
    Stage::Ref<Stage::Transform> target;        // the next node of the path
    Stage::Ref<Stage::Transform> forcedTarget;  // takes the place of its team mates

private:
    void SpecificInit(const AgentSettings& settings, const Others& others) override;
    void OnFrame() override;

    const FootballerAgentSettings& Settings() const { return SettingsAs<FootballerAgentSettings>(); }
    void ApplyGait();
    void Enter(State state);
    void Wait();
    void WaitForBall();
    void ChaseBall();
    void WalkAlong(Stage::Vec3 offset);
    bool BallIsOverhead() const;
    Stage::Vec3 TowardsComfortableDistance() const;
    std::vector<Stage::Vec3> Aims() const;
    Kick Pass(const std::vector<Stage::Vec3>& candidates);
    Kick Dribble(const std::vector<Stage::Vec3>& aims);

    State m_state = State::WaitingForBall;
    Foot m_foot;
    float m_timer = 0;          // what is left of its reaction time
    bool m_needToWait = false;  // it stood still at its last step
    bool m_aimForTarget = false;
    int m_controls = 0;  // touches of this dribble
};

class FootballerAgentAnimatorController : public MultipleAgentAnimatorController {
public:
    Stage::Vec3 GetDesiredLookAtDirection() const override;
};

}  // namespace Wendrake
