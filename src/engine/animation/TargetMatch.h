#pragma once

#include <optional>

#include "engine/animation/Bones.h"

namespace Stage {

class StatePlayback;

// Where a part of the body should be at some moment of a state.
struct MatchTarget {
    Vec3 position;
    Quat rotation;  // that the animated object itself should have by then
    BodyPart part = BodyPart::Root;
    Vec3 positionWeight{1};  // along the world's axes
    float rotationWeight = 1;
    // Normalised times: the object begins to move at `start`, and the part is in place at `end`.
    float start = 0;
    float end = 1;
};

// Slides an object, a little in each frame, so that a part of it meets a target on time.
class TargetMatch {
public:
    TargetMatch(const MatchTarget& target, Transform& root);

    // Keeps to the state that it is first given. False once that has reached the end time, or was left.
    bool Advance(const StatePlayback& playback, Transform& root);

private:
    MatchTarget m_target;
    Ref<Transform> m_part;
    Quat m_finalRotation;
    std::optional<std::int32_t> m_state;
    float m_done = 0;  // 0..1
    Vec3 m_moved;
};

}  // namespace Stage
