/*
 * Moves a root a step per call, so that one of its parts arrives at a target position while the
 * root itself turns towards a target rotation. The first Advance fixes the state to follow, and
 * each later step closes a share of what is still left.
 */
#include "engine/animation/TargetMatch.h"

#include "engine/animation/StatePlayback.h"

namespace Stage {

TargetMatch::TargetMatch(const MatchTarget& target, Transform& root)
    : m_target(target),
      m_part(FindBone(root, target.part)),
      m_finalRotation(Slerp(root.Rotation(), target.rotation, target.rotationWeight)) {}

bool TargetMatch::Advance(const StatePlayback& playback, Transform& root) {
    if (!m_state) m_state = playback.State().pathHash;
    if (!m_part || m_state != playback.State().pathHash) return false;
    const float elapsed = static_cast<float>(playback.Progress()) - m_target.start;
    if (elapsed < 0) return true;

    const float done = Progress(elapsed, m_target.end - m_target.start);
    // From 0.5 done to 0.75 done this is 0.25 / 0.5, so half of the remaining way is covered now.
    const float shareOfRest = InverseLerp(m_done, 1, done);
    m_done = done;

    // The part moves with the clips, so what is left to cover is measured afresh.
    const Vec3 wholeMove = (m_target.position - (m_part->Position() - m_moved)) * m_target.positionWeight;
    // wholeMove counts from where the part would be without the earlier steps, so those are taken
    // off first.
    const Vec3 move = (wholeMove - m_moved) * shareOfRest;
    m_moved += move;
    root.SetPosition(root.Position() + move);
    if (m_target.rotationWeight > 0) root.SetRotation(Slerp(root.Rotation(), m_finalRotation, shareOfRest));
    return done < 1;
}

}  // namespace Stage
