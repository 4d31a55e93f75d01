#pragma once

#include <string>
#include <vector>

#include "engine/animation/Bones.h"
#include "engine/animation/SlotMask.h"
#include "interaction/interactables/Reaction.h"

namespace Stage {
class Animator;
class SkeletonRenderer;
}  // namespace Stage

namespace Wendrake {

// Sets a trigger of an animator.
class AnimationReaction : public DelayedReaction {
public:
    static void Describe(Stage::Type<AnimationReaction>& type);

    Stage::Ref<Stage::Animator> animator;
    int triggerHash = 0;

private:
    void OnAuthoringReset() override;
    void ImmediateReaction(Interactor& interactor) override;
};

// Has the acting character make a gesture. With a target, the character slides so that a part of its body meets it.
class InteractorAnimationReaction : public DelayedReaction {
public:
    static void Describe(Stage::Type<InteractorAnimationReaction>& type);

    int triggerHash = 0;
    Stage::Ref<Stage::Transform> target;
    Stage::BodyPart bodyPart = Stage::BodyPart::Root;
    Stage::Vec3 matchPositionWeight{1};
    float matchRotationWeight = 1;
    float normalizedStartTime = 0;
    float normalizedEndTime = 1;

private:
    void ImmediateReaction(Interactor& interactor) override;

    Stage::Sequence MatchAfterTransition(Stage::Ref<Stage::Animator> animator);
};

// Sets the alpha of some of a figure's pieces: all at once or, with `queue`, one more each time.
class SkeletonAlphaReaction : public DelayedReaction {
public:
    static void Describe(Stage::Type<SkeletonAlphaReaction>& type);

    std::string ToString() const override;

    Stage::Ref<Stage::SkeletonRenderer> skeletonRenderer;
    Stage::SlotMask slots;
    float value = 0;
    bool queue = false;
    bool randomize = false;  // the order of the queue

private:
    void OnAuthoringReset() override;
    void SpecificInit() override;
    void ImmediateReaction(Interactor& interactor) override;

    std::vector<std::size_t> m_slots;
    std::size_t m_nextInQueue = 0;
};

}  // namespace Wendrake
