#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "interaction/player/Footsteps.h"

namespace Stage {
class AudioSource;
class NavAgent;
}  // namespace Stage

namespace Wendrake {

class EmotionCollection;

// Walks a character over the nav mesh. Its agent plans the way and its animator does the moving, at a "Speed" that the
// motor lowers near the goal. There it turns into the pose that it was given, if any, and calls back.
class CharacterMotor : public Stage::Component, public Stage::RootMotionHandler {
public:
    using Arrival = Stage::Callback<>;

    static void Describe(Stage::Type<CharacterMotor>& type);

    // Each destination replaces the one before, whose arrival is then never called.
    void SetDestination(Stage::Vec3 position, Arrival arrival = nullptr);
    void SetDestination(Stage::Ref<Stage::Transform> place, Arrival arrival = nullptr);
    // A transform's rotation is read while turning. A matrix's is kept until it is reached, by whichever walk.
    void SetPositionAndRotationDestination(Stage::Ref<Stage::Transform> pose, Arrival arrival = nullptr);
    void SetPositionAndRotationDestination(const Stage::Mat4& pose, Arrival arrival = nullptr);
    void SetPositionAndRotationDestination(Stage::Vec3 position, Stage::Vec3 eulerAngles);
    void SetPositionAndLookAt(Stage::Vec3 destination, Stage::Vec3 target);
    // Turns on the spot.
    void SetLookAt(Stage::Vec3 target);
    void SetLookAt(Stage::Ref<Stage::Transform> target);
    // Gives the walk under way another last turn and another arrival.
    void SetRotationTransform(Stage::Ref<Stage::Transform> pose, Arrival arrival);

    // While it walks, these end the walk a couple of paces on, and where it is.
    void Stop();
    void StopImmediately();
    bool IsMoving() const { return m_isMoving; }

    // A level that it does not have is ignored.
    void SetSpeedLevel(int level);
    void SetSpeedFactor(float factor);

    // A displacement for the next step of root motion.
    void SetExternalForce(Stage::Vec3 force) { externalForce = force; }
    void AddExternalForce(Stage::Vec3 force) { externalForce += force; }
    // For one frame, it slows and stops by its distance from this point, not from its destination.
    void SetRemainingDistance(Stage::Vec3 destination);

    // Answers whether there is a way towards the position, and where that ends.
    bool FindPathTo(Stage::Vec3 position, Stage::Vec3& closest) const;

    void SetFootstepsClips(const Footsteps::Area& area) { m_footsteps = area; }
    void PlayFootstepEvent();
    // The soft last footfall of a walk; silent when no step was taken.
    void PlayStopEvent();

    void OnRootMotion(Stage::Animator& animator) override;
    void OnDrawAids(Stage::Aids& aids) override;

    bool useRootMotion = true;
    float turnSpeedThreshold = 0.5f;  // no faster than this, it turns only near its goal
    float speedDampTime = 0.1f;       // seconds
    float slowingDistance = 5;
    float turnSmoothing = 15;  // per second
    float speedFactor = 1;
    std::vector<float> speedLevels{2, 5};
    Stage::Ref<Stage::AudioSource> footstepSource;
    bool needLocomotionTag = false;  // waits while the animator is in any other state

    Stage::Event<> onDestinationSet;
    Stage::Vec3 externalForce;
    bool atDestination = false;
    float positionOverridenTimer = 0;  // seconds for which the player's finger is not followed

private:
    void OnAuthoringReset() override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void InternalSetDestination(Stage::Vec3 position, Arrival arrival);
    void StopAhead(float distance);
    // Answers the speed to walk at.
    float Steer();
    void Moving();
    void Stopping();
    void TurnTowards(const Stage::Quat& rotation);
    bool TurnInto(const Stage::Quat& rotation);
    void ListenForFootfall();
    void PlayStep(float volume);
    void MirrorEmotion(EmotionCollection& emotions, std::string_view name);

    Stage::Ref<Stage::Animator> m_animator;
    Stage::Ref<Stage::NavAgent> m_agent;
    Stage::Vec3 m_destinationPosition;
    Stage::Ref<Stage::Transform> m_destinationTransform;
    std::optional<Stage::Mat4> m_destinationMatrix;
    Arrival m_onDestinationReach;
    std::optional<float> m_remainingDistanceCustom;
    std::optional<Footsteps::Area> m_footsteps;
    float m_previousFootstepValue = 0;
    int m_currentSpeedLevel = 0;
    int m_framesToTriggerReset = 0;
    bool m_inLocomotionState = false;
    bool m_inPauseState = false;
    bool m_isMoving = false;
    bool m_hasStepped = false;
    bool m_isPlayer = false;
};

}  // namespace Wendrake
