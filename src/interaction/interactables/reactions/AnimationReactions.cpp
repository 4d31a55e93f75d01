/*
 * Reactions that work on animation: two set a trigger, one on a chosen animator and one on the
 * acting character's, and the third writes alpha into the slots of a skeleton. The character's
 * gesture can go on after the reaction itself returns, in a sequence that waits before it asks for
 * the match with the target. The skeleton reaction depends on SpecificInit having run, since that
 * is where its list of slots is filled.
 */
#include "interaction/interactables/reactions/AnimationReactions.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonRenderer.h"
#include "interaction/interactables/Interactor.h"
#include "toolkit/utilities/ComponentExtensions.h"
#include "toolkit/utilities/GenericExtensions.h"

namespace Wendrake {

void AnimationReaction::Describe(Stage::Type<AnimationReaction>& type) {
    type.Base<DelayedReaction>()
        .Field("animator", &AnimationReaction::animator)
        .Field("triggerHash", &AnimationReaction::triggerHash);
}

void AnimationReaction::OnAuthoringReset() {
    animator = ComponentExtensions::GetNearestComponent<Stage::Animator>(*this);
}

void AnimationReaction::ImmediateReaction(Interactor&) {
    animator->SetTrigger(triggerHash);
}

void InteractorAnimationReaction::Describe(Stage::Type<InteractorAnimationReaction>& type) {
    type.Base<DelayedReaction>()
        .Field("triggerHash", &InteractorAnimationReaction::triggerHash)
        .AsShorthand()
        .Field("target", &InteractorAnimationReaction::target)
        .Field("bodyPart", &InteractorAnimationReaction::bodyPart)
        .Field("matchPositionWeight", &InteractorAnimationReaction::matchPositionWeight)
        .Field("matchRotationWeight", &InteractorAnimationReaction::matchRotationWeight)
        .Field("normalizedStartTime", &InteractorAnimationReaction::normalizedStartTime)
        .Field("normalizedEndTime", &InteractorAnimationReaction::normalizedEndTime);
}

// The trigger is set in either case; the target only decides whether a sequence is started to line
// the body part up with it.
void InteractorAnimationReaction::ImmediateReaction(Interactor& interactor) {
    interactor.animator()->SetTrigger(triggerHash);
    if (target) StartSequence(MatchAfterTransition(interactor.animator()));
}

// Looks once per frame until the animator is out of its transition, then asks for a single match.
// The target's position and rotation are read after the wait, so a target that moved in the
// meantime is met where it stands by then.
Stage::Sequence InteractorAnimationReaction::MatchAfterTransition(Stage::Ref<Stage::Animator> animator) {
    while (animator->IsInTransition()) co_await Stage::NextFrame();
    animator->Match({.position = target->Position(),
                     .rotation = target->Rotation(),
                     .part = bodyPart,
                     .positionWeight = matchPositionWeight,
                     .rotationWeight = matchRotationWeight,
                     .start = normalizedStartTime,
                     .end = normalizedEndTime});
}

void SkeletonAlphaReaction::Describe(Stage::Type<SkeletonAlphaReaction>& type) {
    type.Base<DelayedReaction>()
        .Field("skeletonRenderer", &SkeletonAlphaReaction::skeletonRenderer)
        .Field("slots", &SkeletonAlphaReaction::slots)
        .Field("value", &SkeletonAlphaReaction::value)
        .Field("queue", &SkeletonAlphaReaction::queue)
        .Field("randomize", &SkeletonAlphaReaction::randomize);
}

void SkeletonAlphaReaction::OnAuthoringReset() {
    skeletonRenderer = ComponentExtensions::GetNearestComponent<Stage::SkeletonRenderer>(*this);
}

// Turns the mask into slot indices once. The shuffle happens here and not at each reaction, so the
// queue keeps one order and no slot comes up twice because of a reshuffle.
void SkeletonAlphaReaction::SpecificInit() {
    m_slots = skeletonRenderer->SlotsIn(slots.bits);
    if (queue && randomize) GenericExtensions::Shuffle(m_slots);
}

// Without the queue, every chosen slot gets the value each time. With it, m_nextInQueue moves on
// by one per call: for slots 4, 7 and 9 in that order, three calls set 4, then 7, then 9, and a
// fourth changes nothing.
void SkeletonAlphaReaction::ImmediateReaction(Interactor&) {
    const auto setAlpha = [this](std::size_t slot) { skeletonRenderer->slots.at(slot).color.a = value; };
    if (!queue) {
        for (const std::size_t slot : m_slots) setAlpha(slot);
    } else if (m_nextInQueue < m_slots.size()) {
        setAlpha(m_slots[m_nextInQueue++]);
    }
}

std::string SkeletonAlphaReaction::ToString() const {
    return skeletonRenderer ? skeletonRenderer->Name() : "";
}

}  // namespace Wendrake
