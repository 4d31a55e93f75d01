/*
 * Drives one footballer through three states: keeping a comfortable distance, chasing the ball,
 * and pausing after a pass. Every frame the state sets a destination a short step away for the nav
 * agent, and then the body turns towards the ball. A chaser that can touch the ball passes to
 * somebody in front of it, or else dribbles. A pass raises `shoot`, through which the manager
 * moves all the footballers on to their next state.
 */
#include "scenes/agents/football/FootballerAgent.h"

#include <numeric>

#include "engine/Stage.h"
#include "engine/maths/Ground.h"
#include "engine/navigation/NavAgent.h"
#include "scenes/agents/football/Ball.h"
#include "toolkit/utilities/GenericExtensions.h"

namespace Wendrake {
namespace {

using Stage::Vec3;

constexpr float followBallHeight = 2;
constexpr float followBallDistance = 10;
constexpr float chaseStartAcceleration = 0.5f;
constexpr float accelerationAttenuation = 3;

}  // namespace

void FootballerAgentSettings::Describe(Stage::Type<FootballerAgentSettings>& type) {
    using Settings = FootballerAgentSettings;
    type.Field("ball", &Settings::ball)
        .Field("path", &Settings::path)
        .Field("agentsAvoidanceWeight", &Settings::agentsAvoidanceWeight)
        .Field("destinationDirectionWeight", &Settings::destinationDirectionWeight)
        .Field("speed", &Settings::speed)
        .Field("acceleration", &Settings::acceleration)
        .Field("angularSpeed", &Settings::angularSpeed)
        .Field("lookAtAttenuation", &Settings::lookAtAttenuation)
        .Field("minDistanceBetweenAgents", &Settings::minDistanceBetweenAgents)
        .Field("minDistanceFromBall", &Settings::minDistanceFromBall)
        .Field("distanceFromBallRange", &Settings::distanceFromBallRange)
        .Field("awareOfPlayer", &Settings::awareOfPlayer)
        .Field("playerIsChasingDistance", &Settings::playerIsChasingDistance)
        .Field("controlStrength", &Settings::controlStrength)
        .Field("maxReactionTimeAfterShoot", &Settings::maxReactionTimeAfterShoot)
        .Field("chanceToShootTowarsNextNode", &Settings::chanceToShootTowarsNextNode);
    DescribeIn(type, "YDirFunctionStrength");
}

void FootballerAgent::SpecificInit(const AgentSettings&, const Others&) {
    ApplyGait();
    // OnFrame turns the body towards the ball itself, so the nav agent must not turn it along its
    // path as well.
    NavMeshAgent()->updateRotation = false;
}

void FootballerAgent::ApplyGait() {
    const FootballerAgentSettings& settings = Settings();
    Stage::NavAgent& agent = *NavMeshAgent();
    agent.speed = settings.speed;
    agent.angularSpeed = settings.angularSpeed;
    agent.acceleration = settings.acceleration;
}

Vec3 FootballerAgent::ToBall() const {
    return Settings().ball->Position() - GetTransform().Position();
}

void FootballerAgent::SetState(State state) {
    // A running timer refuses every state but a chase, so the manager can send everyone back to
    // WaitingForBall without cutting a reaction short.
    if (m_timer > 0 && state != State::ChasingBall) return;
    m_timer = 0;
    Enter(state);
    m_state = state;
}

void FootballerAgent::Enter(State state) {
    Stage::NavAgent& agent = *NavMeshAgent();
    switch (state) {
        case State::WaitingForBall:
            agent.acceleration = Settings().acceleration;
            agent.SetStopped(false);
            break;
        case State::ChasingBall:
            m_controls = 0;
            m_needToWait = false;
            agent.acceleration = chaseStartAcceleration;
            agent.SetStopped(false);
            // Drawn once for the whole chase, not at each touch. Without a next node it stays
            // false.
            m_aimForTarget = Stage::Random::Value() < Settings().chanceToShootTowarsNextNode && target;
            break;
        case State::Waiting:
            // Only a footballer that stood still at its last waiting step is slow to react. One
            // that was moving, or was chasing, keeps a timer of 0 and returns to WaitingForBall on
            // its next frame.
            if (!m_needToWait) break;
            m_timer = Stage::Random::Range(0.f, Settings().maxReactionTimeAfterShoot);
            agent.SetStopped(true);
            break;
    }
}

void FootballerAgent::OnFrame() {
    ApplyGait();
    m_foot.Recover(Stage::Time::Delta());
    switch (m_state) {
        case State::WaitingForBall: WaitForBall(); break;
        case State::ChasingBall: ChaseBall(); break;
        case State::Waiting: Wait(); break;
    }
    TurnTowardsBall(GetTransform(), *Settings().ball, Settings().lookAtAttenuation);
}

void FootballerAgent::Wait() {
    m_timer -= Stage::Time::Delta();
    // The timer has run out by now, so SetState does not refuse the change.
    if (m_timer <= 0) SetState(State::WaitingForBall);
}

void FootballerAgent::WaitForBall() {
    const FootballerAgentSettings& settings = Settings();
    Vec3 offset = settings.ball->Direction();
    // Under a high ball less than 10 away it runs the way the ball flies. Otherwise it weighs its
    // distance from the ball against its distance from the others.
    if (!BallIsOverhead() || Stage::Length(ToBall()) >= followBallDistance) {
        const Vec3 avoidance = GetAgentsAvoidanceDirection(settings.minDistanceBetweenAgents);
        offset = Stage::Normalized(TowardsComfortableDistance() * settings.destinationDirectionWeight +
                                   avoidance * settings.agentsAvoidanceWeight);
    }
    // Remembered for the next pass, when Enter uses it to decide whether this footballer pauses.
    m_needToWait = Stage::IsZero(offset);
    WalkAlong(offset);
}

Vec3 FootballerAgent::TowardsComfortableDistance() const {
    const Vec3 toBall = ToBall();
    const float excess = Stage::Length(toBall) - Settings().minDistanceFromBall;
    // With the defaults the band runs from 2 to 22. At 25 the excess is 13 and it walks towards
    // the ball; at 1 the excess is -11 and it backs away.
    if (std::abs(excess) <= Settings().distanceFromBallRange) return {};
    return Stage::Normalized(toBall) * Stage::Sign(excess);
}

void FootballerAgent::ChaseBall() {
    Ball& ball = *Settings().ball;
    float& acceleration = NavMeshAgent()->acceleration;
    acceleration = Stage::Lerp(acceleration, Settings().acceleration, Stage::Time::Delta() * accelerationAttenuation);
    // A ball overhead is followed along its flight, since the way to it would point mostly
    // upwards. The way is flattened before it is normalized, so the step keeps its full length.
    WalkAlong(Stage::Normalized(Stage::Horizontal(BallIsOverhead() ? ball.Direction() : ToBall())));
    if (!m_foot.CanTouch(GetTransform(), ball)) return;

    const std::vector<Vec3> aims = Aims();
    std::vector<Vec3> candidates = aims;
    // `aims` itself stays whole, because Dribble needs the ones that are not in front.
    std::erase_if(candidates, [this](const Vec3& aim) { return !IsInFront(GetTransform(), aim); });
    m_foot.Touch(ball, candidates.empty() ? Dribble(aims) : Pass(candidates));
}

void FootballerAgent::WalkAlong(Vec3 offset) {
    NavMeshAgent()->SetDestination(GetTransform().Position() + offset);
}

bool FootballerAgent::BallIsOverhead() const {
    // Measured in the footballer's own space, from its origin.
    return GetTransform().PointToLocal(Settings().ball->Position()).y > followBallHeight;
}

std::vector<Vec3> FootballerAgent::Aims() const {
    // A forced target is the sole aim, but it must still lie in front to be passed to; until then
    // the footballer dribbles towards it.
    if (forcedTarget) return {forcedTarget->Position()};
    std::vector<Vec3> mates;
    for (const Stage::Ref<Stage::Transform>& other : GetOthers()) {
        if (other) mates.push_back(other->Position());
    }
    return mates;
}

Kick FootballerAgent::Pass(const std::vector<Vec3>& candidates) {
    m_controls = 0;
    // The node may have changed or gone since the chase began, so it is checked again here. When
    // it lies in front it takes precedence over the candidates, even over a forced target.
    const bool alongPath = m_aimForTarget && target && IsInFront(GetTransform(), target->Position());
    // GetRandom gets a list with at least one entry, as ChaseBall calls Pass only then.
    const Vec3 aim = alongPath ? target->Position() : GenericExtensions::GetRandom(candidates);
    const Vec3 way = aim - Settings().ball->Position();
    // Worked out before the event, whose handler in Footballers puts everyone, this footballer
    // included, into Waiting and drops the forced targets.
    const Kick kick = Settings().LongKick(way, Stage::Length(way));
    shoot.Raise();
    return kick;
}

// With nobody to play to, it runs straight on.
Kick FootballerAgent::Dribble(const std::vector<Vec3>& aims) {
    Vec3 way = GetTransform().Forward();
    if (!aims.empty()) {
        // None of the aims is in front here, so heading for their middle brings the footballer
        // round until one of them is.
        const Vec3 middle = std::accumulate(aims.begin(), aims.end(), Vec3(0)) / static_cast<float>(aims.size());
        way = middle - GetTransform().Position();
    }
    ++m_controls;
    // By default the touches of one dribble have strengths 2, 4, 6 and so on, until a pass or a
    // new chase sets the count back to 0.
    return {Stage::Horizontal(way), Settings().controlStrength * static_cast<float>(m_controls)};
}

// A footballer that has not been launched knows of no ball.
Vec3 FootballerAgentAnimatorController::GetDesiredLookAtDirection() const {
    const Stage::Ref<FootballerAgent> footballer = Agent().As<FootballerAgent>();
    return footballer && footballer->IsLaunched() ? footballer->ToBall() : NavMeshAgent()->Destination();
}

}  // namespace Wendrake
