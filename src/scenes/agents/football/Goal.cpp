/*
 * Moves a goalkeeper through its nav agent, one decision a frame, for as long as there is a ball.
 * OnFrame acts on the state chosen in the frame before, turns the keeper to the ball, and then
 * chooses the next state. A chase ends in a touch of the ball once the foot can reach it, with the
 * kick that Clearance works out.
 */
#include "scenes/agents/football/Goal.h"

#include "engine/Stage.h"
#include "engine/maths/Ground.h"
#include "engine/navigation/NavAgent.h"
#include "scenes/agents/football/Ball.h"

namespace Wendrake {
namespace {

using Stage::Vec3;

constexpr float baseRadius = 2;
constexpr float fastBallSpeed = 5;

}  // namespace

void Goal::Describe(Stage::Type<Goal>& type) {
    type.Field("ball", &Goal::ball)
        .Field("basePosition", &Goal::basePosition)
        .Field("shootAt", &Goal::shootAt)
        .Field("speed", &Goal::speed)
        .Field("defenseZone", &Goal::defenseZone)
        .Field("lookAtAttenuation", &Goal::lookAtAttenuation)
        .Field("controlStrength", &Goal::controlStrength);
    DescribeIn(type, "YDirFunctionHeight");
}

void Goal::OnCreate() {
    m_agent = GetComponent<Stage::NavAgent>();
    // TurnTowardsBall does the turning, and the agent would work against it.
    m_agent->updateRotation = false;
    m_agent->speed = speed;
}

void Goal::OnFrame() {
    if (!ball) return;
    m_foot.Recover(Stage::Time::Delta());
    if (m_state == State::ChasingBall) {
        ChaseBall();
    } else {
        ReturnToBase();
    }
    TurnTowardsBall(GetTransform(), *ball, lookAtAttenuation);
    // Measured from the base and not from the keeper, so a chase cannot draw it ever farther out.
    const bool threatened = Stage::Distance(ball->Position(), basePosition->Position()) < defenseZone;
    m_state = threatened ? State::ChasingBall : State::Waiting;
}

void Goal::ReturnToBase() {
    const Vec3 position = GetTransform().Position();
    const Vec3 base = basePosition->Position();
    // Within 2 units of the base its own position is the goal, so it stands still instead of
    // shuffling for the exact spot.
    m_agent->SetDestination(Stage::Distance(position, base) > baseRadius ? base : position);
}

// It only steps into the way of a fast ball, and runs at a slow one.
void Goal::ChaseBall() {
    const Stage::Transform& keeper = GetTransform();
    Vec3 way = keeper.Right() * keeper.PointToLocal(ball->Position()).x;
    if (Stage::Length(ball->Velocity()) <= fastBallSpeed) way += ball->Position() - keeper.Position();
    // Only the direction of `way` counts: the goal is a step of one unit, set anew in each frame.
    m_agent->SetDestination(keeper.Position() + Stage::Normalized(Stage::Horizontal(way)));
    if (m_foot.CanTouch(keeper, *ball)) m_foot.Touch(*ball, Clearance());
}

Kick Goal::Clearance() const {
    const Vec3 aim = shootAt->Position();
    const Vec3 toAim = aim - GetTransform().Position();
    // The kick starts at the ball, but its strength follows the keeper's distance to the aim.
    if (IsInFront(GetTransform(), aim)) return LongKick(aim - ball->Position(), Stage::Length(toAim));
    return {Stage::Horizontal(toAim), controlStrength};
}

void GoalAgentAnimatorController::SpecificAwake() {
    m_goal = GetComponentInParents<Goal>();
}

Vec3 GoalAgentAnimatorController::GetDesiredLookAtDirection() const {
    return m_goal->ball ? m_goal->ball->Position() - NavMeshAgent()->GetTransform().Position() : Vec3(0);
}

}  // namespace Wendrake
