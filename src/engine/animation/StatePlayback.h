#pragma once

#include <array>

#include "engine/animation/AnimatorController.h"

namespace Stage {

// What the layers of an animator share during one frame.
struct AnimationStep {
    const AnimatorController::Values& values;
    float seconds;
    float scale;  // of the figure: what its clips' travel is multiplied by
    std::vector<const AnimationEvent*>& events;
};

// Along the object's own axes, and degrees about its up.
struct RootMotion {
    Vec3 travel;
    float turn = 0;
};

// One state as it plays: how far it has come, and which of its clips show.
class StatePlayback {
public:
    explicit StatePlayback(const AnimatorController::State& state) : m_state(&state) {}

    const AnimatorController::State& State() const { return *m_state; }
    double Progress() const { return m_progress; }
    // The seconds that one play takes at normal speed.
    float Length(const AnimatorController::Values& values) const { return LengthOf(Mix(values)); }

    // The next frame shows exactly this progress.
    void Seek(double progress);
    RootMotion Advance(const AnimationStep& step);
    // As of the last `Advance`. See `PlacedClip::BlendInto`.
    void BlendInto(Pose& pose, const Pose* from, float weight) const;

private:
    struct Share {
        const PlacedClip* placed = nullptr;
        float weight = 0;  // 0 when there is no clip
        double shownProgress = 0;
    };
    using Shares = std::array<Share, 2>;

    Shares Mix(const AnimatorController::Values& values) const;
    static float LengthOf(const Shares& shares);
    float PlaysPerSecond(const AnimationStep& step) const;

    const AnimatorController::State* m_state;
    Shares m_shares;
    double m_progress = 0;
    double m_seconds = 0;  // paces the clips of a gait that stand still
    bool m_isFresh = true;
    bool m_wasSought = false;
};

}  // namespace Stage
