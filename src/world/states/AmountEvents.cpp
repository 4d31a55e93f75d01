/*
 * Turns the progress of a state's value into a transform's scale, a volume's weight or the
 * progress of another behaviour. `StateWatcher::OnStart` calls `Init` before it passes the first
 * value, so the scale and weight events can capture where they start. After that the base class
 * calls `OnProgressUpdate` with the curved progress, and scale and weight are blended anew from
 * fixed ends, so repeated updates do not add up.
 */
#include "world/states/AmountEvents.h"

#include "engine/Stage.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessing.h"
#include "toolkit/utilities/ComponentExtensions.h"
#include "world/states/ProgressiveBehaviour.h"
#include "world/states/TargetLabel.h"

namespace Wendrake {

using ComponentExtensions::GetNearestComponent;

void ScaleEmotionEvent::Describe(Stage::Type<ScaleEmotionEvent>& type) {
    type.Base<ProgressiveEmotionEvent>()
        .Field("target", &ScaleEmotionEvent::target)
        .Field("useStartScale", &ScaleEmotionEvent::useStartScale)
        .Field("from", &ScaleEmotionEvent::from)
        .Field("to", &ScaleEmotionEvent::to);
}

void ScaleEmotionEvent::OnAuthoringReset() {
    // The mesh serves only to find the transform to scale. When there is none, `target` stays as
    // it was.
    if (const auto mesh = GetNearestComponent<Stage::MeshRenderer>(*this)) target = &mesh->GetTransform();
}

std::string ScaleEmotionEvent::ToString() const {
    return TargetLabel(ProgressiveEmotionEvent::ToString(), target);
}

void ScaleEmotionEvent::Init() {
    // Has to happen before the first update, which overwrites the scale that is read here. The
    // authored `from` is lost.
    if (useStartScale) from = target->LocalScale();
}

void ScaleEmotionEvent::OnProgressUpdate(float progress) {
    target->SetLocalScale(Stage::Lerp(from, to, progress));
}

void PostProcessVolumeEmotionEvent::Describe(Stage::Type<PostProcessVolumeEmotionEvent>& type) {
    type.Base<ProgressiveEmotionEvent>()
        .Field("postProcessVolume", &PostProcessVolumeEmotionEvent::postProcessVolume)
        .Field("target", &PostProcessVolumeEmotionEvent::target);
}

std::string PostProcessVolumeEmotionEvent::ToString() const {
    return TargetLabel(ProgressiveEmotionEvent::ToString(), postProcessVolume);
}

void PostProcessVolumeEmotionEvent::Init() {
    // With a weight of 0.2 here and a `target` of 1, progress 0.5 gives 0.6.
    m_originWeight = postProcessVolume->weight;
}

void PostProcessVolumeEmotionEvent::OnProgressUpdate(float progress) {
    postProcessVolume->weight = Stage::Lerp(m_originWeight, target, progress);
}

void ProgressiveBehaviourEmotionEvent::Describe(Stage::Type<ProgressiveBehaviourEmotionEvent>& type) {
    type.Base<ProgressiveEmotionEvent>().Field("behaviour", &ProgressiveBehaviourEmotionEvent::behaviour);
}

void ProgressiveBehaviourEmotionEvent::OnAuthoringReset() {
    behaviour = GetNearestComponent<ProgressiveBehaviour>(*this);
}

std::string ProgressiveBehaviourEmotionEvent::ToString() const {
    return TargetLabel(ProgressiveEmotionEvent::ToString(), behaviour);
}

void ProgressiveBehaviourEmotionEvent::OnProgressUpdate(float progress) {
    // Already shaped by this event's curve.
    behaviour->SetProgress(progress);
}

}  // namespace Wendrake
