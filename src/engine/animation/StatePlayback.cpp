/*
 * Plays one state of an animator, mixing at most two neighbouring clips by a blend value. Advance
 * must come first in a frame: it chooses the shares, moves the progress on and gathers events and
 * root motion, and BlendInto then shows those same shares. Progress counts plays, not seconds, so
 * clips of different lengths stay in step.
 */
#include "engine/animation/StatePlayback.h"

#include <utility>

#include "engine/maths/Random.h"

namespace Stage {
namespace {

// Of two blended clips, the one that shows more sends its events.
constexpr float leadingWeight = 0.5f;
constexpr float shortestStride = 1e-9f;
// What a state without clips counts its progress in.
constexpr float emptyLength = 1;

}  // namespace

void StatePlayback::Seek(double progress) {
    // Clearing `m_isFresh` keeps a random start from replacing the sought progress.
    m_progress = std::isfinite(progress) ? progress : 0;
    m_isFresh = false;
    m_wasSought = true;
}

RootMotion StatePlayback::Advance(const AnimationStep& step) {
    m_shares = Mix(step.values);
    if (std::exchange(m_isFresh, false) && m_state->randomStart) {
        m_progress = Random::Independent().Value();
        // Sets the second clock to match, for clips that keep their own pace.
        m_seconds = m_progress * LengthOf(m_shares);
    }
    // After a seek no time passes for one frame, so the sought progress is not overshot.
    const float seconds = std::exchange(m_wasSought, false) ? 0 : step.seconds * m_state->speed.In(step.values);
    const double plays = seconds * PlaysPerSecond(step);
    const float offset = m_state->offset.In(step.values);

    RootMotion motion;
    for (Share& share : m_shares) {
        if (share.weight == 0) continue;
        const AnimationClip& clip = *share.placed->clip;
        // A gait's pace follows its stride, which says nothing about a clip that stands still.
        // Such a clip runs on seconds: 3 seconds into a clip of 2, it is at 1.5 plays.
        const bool keepsOwnPace = m_state->isGait && IsZero(clip.travel) && clip.length > 0;
        const double from = offset + (keepsOwnPace ? m_seconds / clip.length : m_progress);
        share.shownProgress = from + (keepsOwnPace ? seconds / clip.length : plays);

        const float covered = share.weight * clip.PlaysBetween(from, share.shownProgress);
        motion.travel += clip.travel * (covered * step.scale);
        motion.turn += clip.turn * covered;
        // At an even split the first clip leads, so that events are sent once.
        const bool leads = share.weight > leadingWeight || (share.weight == leadingWeight && &share == &m_shares[0]);
        if (leads) clip.CollectEvents(from, share.shownProgress, step.events);
    }
    m_progress += plays;
    m_seconds += seconds;
    return motion;
}

void StatePlayback::BlendInto(Pose& pose, const Pose* from, float weight) const {
    for (const Share& share : m_shares) {
        if (share.weight > 0) share.placed->BlendInto(pose, from, share.shownProgress, weight * share.weight);
    }
}

StatePlayback::Shares StatePlayback::Mix(const AnimatorController::Values& values) const {
    const auto& clips = m_state->clips;
    if (clips.empty()) return {};
    const float blend = m_state->blend.In(values);
    // Needs clips sorted by threshold. With thresholds 0, 2 and 6, a blend of 3 gives the second
    // clip 0.75 and the third 0.25; outside the range the end clip gets everything.
    const auto above = std::ranges::upper_bound(clips, blend, {}, &AnimatorController::BlendedClip::threshold);
    if (above == clips.begin()) return {Share{&clips.front().placed, 1}};
    if (above == clips.end()) return {Share{&clips.back().placed, 1}};
    const float share = InverseLerp(above[-1].threshold, above->threshold, blend);
    return {Share{&above[-1].placed, 1 - share}, Share{&above->placed, share}};
}

float StatePlayback::LengthOf(const Shares& shares) {
    float length = 0;
    float weight = 0;
    for (const Share& share : shares) {
        // Clips without length do not count towards the average: 1 second at 0.75 and 2 seconds at
        // 0.25 make 1.25.
        if (share.weight == 0 || share.placed->clip->length == 0) continue;
        length += share.weight * share.placed->clip->length;
        weight += share.weight;
    }
    return length > 0 ? length / weight : emptyLength;
}

float StatePlayback::PlaysPerSecond(const AnimationStep& step) const {
    if (m_state->isGait) {
        Vec3 travel;
        for (const Share& share : m_shares) {
            if (share.weight > 0) travel += share.weight * share.placed->clip->travel;
        }
        const float stride = Stage::Length(travel) * step.scale;
        // The blend value of a gait is its speed: 3 over a stride of 1.5 makes 2 plays a second,
        // which matches the steps to the ground covered. Without a usable stride, the clips'
        // length sets the pace.
        if (stride > shortestStride) return std::abs(m_state->blend.In(step.values)) / stride;
    }
    return 1 / LengthOf(m_shares);
}

}  // namespace Stage
