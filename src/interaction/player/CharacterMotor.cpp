/*
 * Drives an animator and a nav agent together. The setters store a goal and an arrival callback;
 * OnFrame then asks Steer for a speed, which goes to the animator, and Steer calls Moving on the
 * way or Stopping at the goal. With root motion on, OnRootMotion turns the animation's step into
 * the agent's velocity, closing the loop. Stopping turns the character into the wanted pose over
 * several frames before it reports arrival. Footfalls are heard from sign changes of an animator
 * parameter.
 */
#include "interaction/player/CharacterMotor.h"

#include "engine/Stage.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Aids.h"
#include "toolkit/utilities/GenericExtensions.h"
#include "toolkit/utilities/NavMeshExtentions.h"
#include "world/states/StateCollections.h"

namespace Wendrake {
namespace {

using Stage::Ref;
using Stage::Transform;
using Stage::Vec3;

const std::int32_t speedParameter = Stage::NameHash("Speed");
const std::int32_t footstepsParameter = Stage::NameHash("Footsteps");
const std::int32_t standUpTrigger = Stage::NameHash("Stand up");
const std::int32_t locomotionTag = Stage::NameHash("Locomotion");
const std::int32_t pauseTag = Stage::NameHash("Pause");

constexpr float stopDistance = 2;
constexpr float immediateStopDistance = 0.1f;
constexpr float arrivalSpeed = 0.1f;
// An arrival turn counts as done within this angle, since smoothing only creeps up on the exact
// pose.
constexpr float poseTolerance = 10;  // degrees
constexpr int standUpFrames = 5;
constexpr std::size_t cornersConsidered = 4;
constexpr float lastStepVolume = 0.4f;
constexpr float aidRadius = 0.2f;
constexpr Stage::Color aidColor = Stage::Colors::green.WithAlpha(0.5f);

}  // namespace

void CharacterMotor::Describe(Stage::Type<CharacterMotor>& type) {
    using Motor = CharacterMotor;
    type.Field("m_animator", &Motor::m_animator)
        .Field("m_agent", &Motor::m_agent)
        .Field("useRootMotion", &Motor::useRootMotion)
        .Field("turnSpeedThreshold", &Motor::turnSpeedThreshold)
        .Field("speedDampTime", &Motor::speedDampTime)
        .Field("slowingDistance", &Motor::slowingDistance)
        .Field("turnSmoothing", &Motor::turnSmoothing)
        .Field("speedFactor", &Motor::speedFactor)
        .Field("speedLevels", &Motor::speedLevels)
        .Field("footstepSource", &Motor::footstepSource)
        .Field("needLocomotionTag", &Motor::needLocomotionTag)
        .Operation("SetLookAt", Stage::Overload<Ref<Transform>>(&Motor::SetLookAt))
        .Operation("Stop", &Motor::Stop)
        .Operation("StopImmediately", &Motor::StopImmediately)
        .Operation("SetSpeedLevel", &Motor::SetSpeedLevel)
        .Operation("SetSpeedFactor", &Motor::SetSpeedFactor)
        .Operation("PlayFootstepEvent", &Motor::PlayFootstepEvent);
    // SetDestination is overloaded and takes an arrival, so a one-argument function is registered
    // for it, which leaves the arrival empty.
    const auto walkTo = +[](Motor& motor, Ref<Transform> place) { motor.SetDestination(place); };
    const auto walkInto = +[](Motor& motor, Ref<Transform> pose) { motor.SetPositionAndRotationDestination(pose); };
    type.Operation("SetDestination", walkTo).Operation("SetPositionAndRotationDestination", walkInto);
}

void CharacterMotor::OnAuthoringReset() {
    m_animator = GetComponent<Stage::Animator>();
    m_agent = GetComponent<Stage::NavAgent>();
}

void CharacterMotor::OnCreate() {
    // TurnTowards does the turning, and the agent would otherwise work against it.
    m_agent->updateRotation = false;
    m_agent->speed *= speedFactor;
    m_destinationPosition = GetTransform().Position();
    m_isPlayer = GetObject().HasTag("Player");
}

void CharacterMotor::OnStart() {
    if (const Ref<EmotionCollection> emotions = EmotionCollection::instance()) {
        MirrorEmotion(*emotions, "Joy");
        MirrorEmotion(*emotions, "Fear");
    }
    // Starts from the present value, so that the first frame does not hear a step that was not
    // taken.
    if (footstepSource) m_previousFootstepValue = m_animator->Float(footstepsParameter);
}

void CharacterMotor::MirrorEmotion(EmotionCollection& emotions, std::string_view name) {
    // One hash serves as both the emotion's key and the animator's parameter. The value reaches
    // the animator as a fraction of maxValue, so half of it arrives as 0.5.
    const std::int32_t hash = Stage::NameHash(name);
    emotions.AddListener(hash, this,
                         [this, hash](float value) { m_animator->SetFloat(hash, value / ProgressiveState::maxValue); });
}

void CharacterMotor::SetDestination(Vec3 position, Arrival arrival) {
    // Drops the pose of an earlier walk, which would otherwise still be turned into at the new
    // goal.
    m_destinationTransform = nullptr;
    InternalSetDestination(position, std::move(arrival));
}

void CharacterMotor::SetDestination(Ref<Transform> place, Arrival arrival) {
    SetDestination(place->Position(), std::move(arrival));
}

void CharacterMotor::SetPositionAndRotationDestination(Ref<Transform> pose, Arrival arrival) {
    m_destinationTransform = pose;
    InternalSetDestination(pose->Position(), std::move(arrival));
}

void CharacterMotor::SetPositionAndRotationDestination(const Stage::Mat4& pose, Arrival arrival) {
    m_destinationMatrix = pose;
    InternalSetDestination(Stage::PositionOf(pose), std::move(arrival));
}

void CharacterMotor::SetPositionAndRotationDestination(Vec3 position, Vec3 eulerAngles) {
    SetPositionAndRotationDestination(Stage::PoseMatrix(position, Stage::Euler(eulerAngles)));
}

void CharacterMotor::SetPositionAndLookAt(Vec3 destination, Vec3 target) {
    SetPositionAndRotationDestination(Stage::PoseMatrix(destination, Stage::LookRotation(target - destination)));
}

void CharacterMotor::SetLookAt(Vec3 target) {
    // The goal is where the character already stands, so the walk is over at once and the turn in
    // Stopping does the work.
    SetPositionAndLookAt(GetTransform().Position(), target);
}

void CharacterMotor::SetLookAt(Ref<Transform> target) {
    SetLookAt(target->Position());
}

void CharacterMotor::SetRotationTransform(Ref<Transform> pose, Arrival arrival) {
    // The goal and atDestination stay as they are. This arrival is stored without the closing
    // footfall that InternalSetDestination adds.
    m_destinationTransform = pose;
    m_onDestinationReach = std::move(arrival);
}

void CharacterMotor::InternalSetDestination(Vec3 position, Arrival arrival) {
    m_destinationPosition = position;
    // The caller's arrival runs first and the last footfall follows it.
    m_onDestinationReach = Arrival(this, [this, arrival = std::move(arrival)] {
        arrival();
        PlayStopEvent();
    });
    if (m_agent->IsEnabled()) {
        // Undoes the halt that Stopping left on the agent, without which the new path would not be
        // walked.
        m_agent->SetStopped(false);
        m_agent->SetDestination(position);
    }
    atDestination = false;
    onDestinationSet.Raise();
    // A seated player has to rise before it can walk. The flag dates from the last OnFrame.
    if (m_isPlayer && m_inPauseState) {
        m_animator->SetTrigger(standUpTrigger);
        m_framesToTriggerReset = standUpFrames;
    }
}

void CharacterMotor::Stop() {
    StopAhead(stopDistance);
}

void CharacterMotor::StopImmediately() {
    StopAhead(immediateStopDistance);
}

void CharacterMotor::StopAhead(float distance) {
    // Goes through SetDestination with no arrival, so the callback of the interrupted walk is
    // dropped. A character that is not moving is left alone.
    if (m_isMoving) SetDestination(GetTransform().Position() + GetTransform().Forward() * distance);
}

void CharacterMotor::SetSpeedLevel(int level) {
    if (level < 0 || level >= std::ssize(speedLevels)) return;
    m_currentSpeedLevel = level;
    // Applies the present factor to the new level: level 1 of {2, 5} with a factor of 1.5 gives
    // the agent a speed of 7.5.
    SetSpeedFactor(speedFactor);
}

void CharacterMotor::SetSpeedFactor(float factor) {
    speedFactor = factor;
    m_agent->speed = speedLevels.at(m_currentSpeedLevel) * factor;
}

void CharacterMotor::SetRemainingDistance(Vec3 destination) {
    const float distance = NavMeshExtentions::ExactRemainingDistance(*m_agent, destination);
    // A negative distance means that none was found, and Steer then falls back on the agent's own.
    m_remainingDistanceCustom = distance >= 0 ? std::optional(distance) : std::nullopt;
}

bool CharacterMotor::FindPathTo(Vec3 position, Vec3& closest) const {
    closest = GetTransform().Position();
    // Moves the point onto the nav mesh if there is a spot within slowingDistance, and otherwise
    // tries it as it is.
    position = Stage::Navigation::SamplePosition(position, slowingDistance).value_or(position);
    const Stage::NavPath path = m_agent->FindPath(position);
    if (path.status == Stage::NavPathStatus::Invalid) return false;
    const bool isComplete = path.status == Stage::NavPathStatus::Complete;
    // A partial path answers with its fourth corner at the furthest: index 3 of seven corners,
    // index 1 of two.
    closest = isComplete ? position : path.corners.at(std::min(path.corners.size(), cornersConsidered) - 1);
    return true;
}

void CharacterMotor::OnFrame() {
    const std::int32_t tag = m_animator->CurrentState().tagHash;
    m_inLocomotionState = tag == locomotionTag || !needLocomotionTag;
    m_inPauseState = tag == pauseTag;
    // Cleared each frame and set again only by Moving, so it is false whenever the early return
    // below is taken.
    m_isMoving = false;
    if (!m_inLocomotionState || !m_agent->IsEnabled()) return;

    if (const float speed = Steer(); speed > 0) {
        m_animator->SetFloat(speedParameter, speed, speedDampTime, Stage::Time::Delta());
    } else {
        // Written without damping, so that the legs stop at once instead of fading out after the
        // character has arrived.
        m_animator->SetFloat(speedParameter, 0);
    }
    if (footstepSource) ListenForFootfall();
}

float CharacterMotor::Steer() {
    // Taking the custom distance also empties it, which is why it must be set anew for each frame.
    const float distance = std::exchange(m_remainingDistanceCustom, {}).value_or(m_agent->RemainingDistance());
    if (distance <= m_agent->stoppingDistance) {
        Stopping();
        return 0;
    }
    if (distance <= slowingDistance) {
        Moving();
        // Runs from 0 at slowingDistance to 1 at the stopping distance. With 5 and 0, an agent
        // speed of 2 and 2.5 left, it is 0.5 and the speed is 1.05. The check above has already
        // taken distances up to the stopping distance, so the range cannot be empty here.
        const float nearness = Stage::InverseLerp(slowingDistance, m_agent->stoppingDistance, distance);
        return Stage::Lerp(m_agent->speed, arrivalSpeed, nearness);
    }
    // With root motion the agent's velocity is itself a result of the animation. Reading it here
    // would keep a standing character at zero, so the wish of the path is used.
    const float speed = Stage::Length(useRootMotion ? m_agent->DesiredVelocity() : m_agent->Velocity());
    if (speed > turnSpeedThreshold) Moving();
    return speed;
}

void CharacterMotor::Moving() {
    m_isMoving = true;
    const Vec3 desired = m_agent->DesiredVelocity();
    // A zero vector has no direction to look in.
    if (!Stage::IsZero(desired)) TurnTowards(Stage::LookRotation(desired));
}

void CharacterMotor::Stopping() {
    m_agent->SetStopped(true);
    m_agent->ClearPath();
    if (m_destinationTransform) {
        // Returning here leaves atDestination false and the callback waiting, and the turn goes on
        // in the next frame.
        if (!TurnInto(m_destinationTransform->Rotation())) return;
        m_destinationTransform = nullptr;
    } else if (m_destinationMatrix) {
        if (!TurnInto(Stage::RotationOf(*m_destinationMatrix))) return;
        m_destinationMatrix.reset();
    }
    atDestination = true;
    // Emptied first, so that a walk that the callback begins keeps its own.
    std::exchange(m_onDestinationReach, nullptr)();
}

void CharacterMotor::TurnTowards(const Stage::Quat& rotation) {
    // The share of the turn made per frame grows with the frame time: 15 per second at 0.02
    // seconds covers 0.3 of what is left.
    GetTransform().SetRotation(Stage::Lerp(GetTransform().Rotation(), rotation, turnSmoothing * Stage::Time::Delta()));
}

bool CharacterMotor::TurnInto(const Stage::Quat& rotation) {
    TurnTowards(rotation);
    return Stage::Angle(GetTransform().Rotation(), rotation) < poseTolerance;
}

// A "Stand up" that no transition took must not wait for the next time that the character sits.
void CharacterMotor::OnLateFrame() {
    // Set to 5, the counter reaches 0 in the fifth late frame, and the trigger is cleared just
    // that once.
    if (m_framesToTriggerReset > 0 && --m_framesToTriggerReset == 0) m_animator->ResetTrigger(standUpTrigger);
}

void CharacterMotor::OnRootMotion(Stage::Animator& animator) {
    if (!useRootMotion) return;
    if (!m_inLocomotionState) {
        animator.MoveByRootMotion();
        // In other states the animation moves the character directly, and a leftover velocity
        // would make the agent move it as well.
        m_agent->SetVelocity(Vec3(0));
        return;
    }
    const Vec3 step = animator.DeltaPosition() + std::exchange(externalForce, Vec3(0));
    // Dividing by the frame time makes the agent cover just this step: 0.05 in 0.02 seconds is a
    // velocity of 2.5. While time stands still there is nothing to divide by, yet the external
    // force is used up.
    if (const float seconds = Stage::Time::Delta(); seconds > 0) m_agent->SetVelocity(step / seconds);
}

void CharacterMotor::ListenForFootfall() {
    const float value = m_animator->Float(footstepsParameter);
    // A change from 0.3 to -0.2 is one footfall. The exchange stores the new value for the next
    // frame in the same step.
    if (Stage::Sign(value) != Stage::Sign(std::exchange(m_previousFootstepValue, value))) PlayFootstepEvent();
}

void CharacterMotor::PlayFootstepEvent() {
    if (!m_footsteps) return;
    // Set only once an area is known, so PlayStopEvent can rely on m_footsteps when it finds this
    // true.
    m_hasStepped = true;
    PlayStep(1);
    // A copy, since a handler may give the motor another area.
    Stage::SceneEvent(m_footsteps->OnFootstep).Raise();
}

void CharacterMotor::PlayStopEvent() {
    if (std::exchange(m_hasStepped, false)) PlayStep(lastStepVolume);
}

void CharacterMotor::PlayStep(float volume) {
    const auto& clips = m_footsteps->clips;
    // Reads m_footsteps unchecked, so callers must make sure that an area has been given.
    if (!footstepSource || clips.empty()) return;
    footstepSource->PlayOneShot(GenericExtensions::GetRandom(clips), volume);
}

void CharacterMotor::OnDrawAids(Stage::Aids& aids) {
    aids.Sphere(m_destinationPosition, aidRadius, aidColor);
}

}  // namespace Wendrake
