/*
 * Drives an animator's speed, layer weight or bool parameter from the value of a state. The
 * progressive events write on each change of progress within their range, the threshold events
 * only when the value changes sides, or at the first value if `initAtStart` is set.
 * `AnimatorSpeedEmotionEvent` also carries state from one call to the next: reaching the threshold
 * stores the speed that falling below it restores.
 */
#include "world/states/AnimatorEvents.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "toolkit/utilities/ComponentExtensions.h"
#include "world/states/TargetLabel.h"

namespace Wendrake {

using ComponentExtensions::GetNearestComponent;

void AnimatorSpeedProgressiveEmotionEvent::Describe(Stage::Type<AnimatorSpeedProgressiveEmotionEvent>& type) {
    type.Base<ProgressiveEmotionEvent>()
        .Field("animator", &AnimatorSpeedProgressiveEmotionEvent::animator)
        .Field("speedRange", &AnimatorSpeedProgressiveEmotionEvent::speedRange);
}

void AnimatorSpeedProgressiveEmotionEvent::OnAuthoringReset() {
    animator = GetNearestComponent<Stage::Animator>(*this);
}

std::string AnimatorSpeedProgressiveEmotionEvent::ToString() const {
    return TargetLabel(ProgressiveEmotionEvent::ToString(), animator,
                       fmt::format("({:.1f}, {:.1f})", speedRange.x, speedRange.y));
}

void AnimatorSpeedProgressiveEmotionEvent::OnProgressUpdate(float progress) {
    // `x` is the speed at progress 0 and `y` the one at 1: a range of (0.5, 2) gives 1.25 at 0.5.
    animator->speed = Stage::Lerp(speedRange.x, speedRange.y, progress);
}

void AnimatorWeightEmotionEvent::Describe(Stage::Type<AnimatorWeightEmotionEvent>& type) {
    type.Base<ProgressiveEmotionEvent>()
        .Field("animator", &AnimatorWeightEmotionEvent::animator)
        .Field("layerName", &AnimatorWeightEmotionEvent::layerName)
        .Field("weightMinValue", &AnimatorWeightEmotionEvent::weightMinValue)
        .Field("weightMaxValue", &AnimatorWeightEmotionEvent::weightMaxValue)
        .Field("layer", &AnimatorWeightEmotionEvent::layer);
}

void AnimatorWeightEmotionEvent::OnAuthoringReset() {
    animator = GetNearestComponent<Stage::Animator>(*this);
}

// Not in the reset: an animator further down the file has no controller yet then.
void AnimatorWeightEmotionEvent::OnAuthoringEdit() {
    // Fills in an empty name only, so one that the author typed is kept, and only when the
    // animator has a layer called like this object. `layer`, which picks the layer at run time, is
    // not touched.
    if (layerName.empty() && animator && animator->LayerIndex(Name()) >= 0) layerName = Name();
}

std::string AnimatorWeightEmotionEvent::ToString() const {
    return TargetLabel(ProgressiveEmotionEvent::ToString(), animator, layerName);
}

void AnimatorWeightEmotionEvent::OnProgressUpdate(float progress) {
    // The curve's output goes in unscaled, so a curve that peaks at 0.6 holds the layer at 0.6 or
    // less.
    animator->SetLayerWeight(layer, progress);
}

void AnimationEmotionEvent::Describe(Stage::Type<AnimationEmotionEvent>& type) {
    type.Base<ThresholdEmotionEvent>()
        .Field("animator", &AnimationEmotionEvent::animator)
        .Field("booleanHash", &AnimationEmotionEvent::booleanHash);
}

void AnimationEmotionEvent::OnReachThreshold() {
    // Set at the crossing and not repeated while the value stays above, so a change made elsewhere
    // lasts until the next crossing.
    animator->SetBool(booleanHash, true);
}

void AnimationEmotionEvent::OnPassUnderThreshold() {
    animator->SetBool(booleanHash, false);
}

void AnimatorSpeedEmotionEvent::Describe(Stage::Type<AnimatorSpeedEmotionEvent>& type) {
    type.Base<ThresholdEmotionEvent>()
        .Field("animator", &AnimatorSpeedEmotionEvent::animator)
        .Field("speed", &AnimatorSpeedEmotionEvent::speed);
}

void AnimatorSpeedEmotionEvent::OnAuthoringReset() {
    animator = GetNearestComponent<Stage::Animator>(*this);
}

std::string AnimatorSpeedEmotionEvent::ToString() const {
    return TargetLabel(ThresholdEmotionEvent::ToString(), animator, fmt::to_string(speed));
}

void AnimatorSpeedEmotionEvent::OnReachThreshold() {
    // Stores the old speed while setting the new one. The base class does not call this twice
    // without `OnPassUnderThreshold` between, or the second call would store `speed` itself as the
    // origin.
    m_originSpeed = std::exchange(animator->speed, speed);
}

void AnimatorSpeedEmotionEvent::OnPassUnderThreshold() {
    animator->speed = m_originSpeed;
}

}  // namespace Wendrake
