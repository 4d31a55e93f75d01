/*
 * Runs one layer's state machine for one animator: it takes transitions, advances the states that
 * play and blends their clips into a pose. A change of state does not call behaviours; it posts
 * notices, which RunBehaviours delivers later in the order of posting. While a transition runs,
 * the current and the next state both advance and share the layer's weight, until the next one
 * replaces the current.
 */
#include "engine/animation/AnimatorLayer.h"

#include <functional>

#include "engine/animation/Animator.h"

namespace Stage {

AnimatorLayer::AnimatorLayer(const AnimatorController::Layer& layer, int index, Animator& animator)
    : weight(layer.weight), m_layer(&layer), m_index(index), m_current(layer.states.front()) {
    for (const AnimatorController::State& state : layer.states) {
        // One list for each state, even an empty one, so that a state's index also finds its
        // behaviours.
        auto& copies = m_behaviours.emplace_back();
        for (const auto& original : state.behaviours) copies.push_back(Attachment::Clone(*original, &animator));
    }
    Restart(0);
}

AnimatorStateInfo AnimatorLayer::InfoOf(const StatePlayback& playback) const {
    const AnimatorController::State& state = playback.State();
    return {m_index, state.nameHash, state.pathHash, state.tagHash, static_cast<float>(playback.Progress())};
}

void AnimatorLayer::Restart(std::size_t state) {
    m_current = StatePlayback(m_layer->states[state]);
    m_next.reset();
    // Notices not yet delivered are dropped, so the states that played before get no exit call.
    m_notices.clear();
    Post(m_current, &AnimatorBehaviour::OnStateEnter);
}

StatePlayback& AnimatorLayer::CutTo(std::size_t state) {
    // A fade towards this state is left running, and the caller gets the playback that is fading
    // in.
    if (m_next && IndexOf(*m_next) == state) return *m_next;
    if (m_next) Post(*m_next, &AnimatorBehaviour::OnStateExit);
    m_next.reset();
    // With a duration of 0 the transition finishes inside the call, so m_current is already the
    // new state when it is returned.
    if (IndexOf(m_current) != state) BeginTransition(state, 0);
    return m_current;
}

const AnimatorController::Transition* AnimatorLayer::TakeTransition(const AnimatorController::Values& values) {
    if (m_next) return nullptr;
    const auto take = [this](const AnimatorController::Transition& transition) {
        BeginTransition(transition.to, transition.duration);
        return &transition;
    };
    for (const AnimatorController::Transition& transition : m_layer->fromAnyState) {
        // Without a trigger to use up, it would restart its own state in every frame.
        const bool repeats = transition.to == IndexOf(m_current) && transition.triggers.empty();
        if (!repeats && Allows(transition, values)) return take(transition);
    }
    for (const AnimatorController::Transition& transition : m_current.State().transitions) {
        if (Allows(transition, values)) return take(transition);
    }
    return nullptr;
}

bool AnimatorLayer::Allows(const AnimatorController::Transition& transition,
                           const AnimatorController::Values& values) const {
    if (transition.after && m_current.Progress() < *transition.after) return false;
    return std::ranges::all_of(transition.conditions, [&](const auto& condition) { return condition.HoldsIn(values); });
}

void AnimatorLayer::BeginTransition(std::size_t state, float duration) {
    m_next.emplace(m_layer->states[state]);
    m_elapsed = 0;
    m_duration = duration;
    // Finishing first posts the old state's exit before the new one's enter. In a timed fade, the
    // enter comes now and the exit only once the fade is over.
    if (duration <= 0) FinishTransition();
    Post(Destination(), &AnimatorBehaviour::OnStateEnter);
}

void AnimatorLayer::FinishTransition() {
    Post(m_current, &AnimatorBehaviour::OnStateExit);
    m_current = *m_next;
    m_next.reset();
}

void AnimatorLayer::Post(const StatePlayback& playback, Call call) {
    if (!playback.State().behaviours.empty()) m_notices.push_back({IndexOf(playback), call, InfoOf(playback)});
}

// One call a frame: none for a state that was just entered.
void AnimatorLayer::PostUpdate(const StatePlayback& playback) {
    if (std::ranges::count(m_notices, IndexOf(playback), &Notice::state) == 0)
        Post(playback, &AnimatorBehaviour::OnStateUpdate);
}

void AnimatorLayer::RunBehaviours(Animator& animator) {
    PostUpdate(m_current);
    if (m_next) PostUpdate(*m_next);
    m_delivered.clear();
    // A behaviour that changes the state posts into m_notices while this loop walks m_delivered;
    // its notices wait for the next run.
    m_delivered.swap(m_notices);
    for (const Notice& notice : m_delivered) {
        for (const std::unique_ptr<AnimatorBehaviour>& behaviour : m_behaviours[notice.state]) {
            if (!animator.IsAlive()) return;
            Contain(*behaviour, [&] { std::invoke(notice.call, *behaviour, animator, notice.info); });
        }
    }
}

RootMotion AnimatorLayer::Advance(const AnimationStep& step) {
    const RootMotion leaving = m_current.Advance(step);
    if (!m_next) return leaving;

    const RootMotion coming = m_next->Advance(step);
    // Time played backwards still carries the transition forwards.
    m_elapsed += std::abs(step.seconds);
    // Taken before the transition finishes, since NextShare is 0 afterwards. At a share of 0.25,
    // travels of 2 and 4 give 2.5.
    const float share = NextShare();
    if (share >= 1) FinishTransition();
    return {Lerp(leaving.travel, coming.travel, share), Lerp(leaving.turn, coming.turn, share)};
}

void AnimatorLayer::BlendInto(Pose& pose, Pose& below) const {
    if (weight == 0 || (!m_next && m_current.State().clips.empty())) return;
    // Both states blend against the same copy of the pose below, so the second does not build on
    // the first. A weight of 0.8 at a share of 0.25 gives them 0.6 and 0.2.
    const Pose* from = m_layer->additive ? nullptr : &(below = pose);
    const float share = NextShare();
    m_current.BlendInto(pose, from, weight * (1 - share));
    if (m_next) m_next->BlendInto(pose, from, weight * share);
}

}  // namespace Stage
