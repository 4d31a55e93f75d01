#pragma once

#include "engine/animation/StatePlayback.h"

namespace Stage {

// One layer of a controller as one animator plays it: the current state, and the next while a transition runs.
class AnimatorLayer {
public:
    AnimatorLayer(const AnimatorController::Layer& layer, int index, Animator& animator);

    const AnimatorController::Layer& Definition() const { return *m_layer; }
    const StatePlayback& Current() const { return m_current; }
    bool IsInTransition() const { return m_next.has_value(); }
    // The state that it is in, or on its way to.
    const StatePlayback& Destination() const { return m_next ? *m_next : m_current; }
    AnimatorStateInfo InfoOf(const StatePlayback& playback) const;

    // Begins again in that state, as if nothing had played before.
    void Restart(std::size_t state);
    // Cuts to that state. One that plays already is not entered again.
    StatePlayback& CutTo(std::size_t state);

    // Begins the first transition whose conditions hold, unless one is running. Null when none began.
    const AnimatorController::Transition* TakeTransition(const AnimatorController::Values& values);
    // Tells the behaviours of the states that were left, entered or stayed in.
    void RunBehaviours(Animator& animator);
    RootMotion Advance(const AnimationStep& step);
    // `below` is scratch space.
    void BlendInto(Pose& pose, Pose& below) const;

    float weight;

private:
    using Call = void (AnimatorBehaviour::*)(Animator&, const AnimatorStateInfo&);

    struct Notice {
        std::size_t state;
        Call call;
        AnimatorStateInfo info;
    };

    bool Allows(const AnimatorController::Transition& transition, const AnimatorController::Values& values) const;
    void BeginTransition(std::size_t state, float duration);
    void FinishTransition();
    float NextShare() const { return m_next ? Progress(m_elapsed, m_duration) : 0; }
    std::size_t IndexOf(const StatePlayback& playback) const { return &playback.State() - m_layer->states.data(); }
    void Post(const StatePlayback& playback, Call call);
    void PostUpdate(const StatePlayback& playback);

    const AnimatorController::Layer* m_layer;
    int m_index;
    StatePlayback m_current;
    std::optional<StatePlayback> m_next;
    float m_elapsed = 0, m_duration = 0;                                        // of the transition
    std::vector<std::vector<std::unique_ptr<AnimatorBehaviour>>> m_behaviours;  // by state
    // Behaviours may change the state, so they are never called from the middle of a change.
    std::vector<Notice> m_notices, m_delivered;
};

}  // namespace Stage
