/*
 * Drives the items of a GlobalColor from the progress of an emotion event. Init notes the base
 * value and registers the item, and has to come before the first progress update, which blends
 * from that note. Each update then changes only the shared item, which GlobalColor reads when it
 * next blends.
 */
#include "world/states/GlobalColorEvents.h"

#include "engine/Stage.h"
#include "toolkit/utilities/ComponentExtensions.h"
#include "world/states/TargetLabel.h"

namespace Wendrake {

void GlobalColorContributor::Describe(Stage::Type<GlobalColorContributor>& type) {
    type.Base<ProgressiveEmotionEvent>().Field("globalColor", &GlobalColorContributor::globalColor);
}

void GlobalColorContributor::OnAuthoringReset() {
    globalColor = ComponentExtensions::GetNearestComponent<GlobalColor>(*this);
}

std::string GlobalColorContributor::ToString() const {
    return TargetLabel(ProgressiveEmotionEvent::ToString(), globalColor);
}

void GlobalColorEmotionEvent::Describe(Stage::Type<GlobalColorEmotionEvent>& type) {
    type.Base<GlobalColorContributor>()
        .Field("weight", &GlobalColorEmotionEvent::weight)
        .Field("targetColor", &GlobalColorEmotionEvent::targetColor);
}

// Each collection that the event stands in calls this, and it must still have one item only.
void GlobalColorEmotionEvent::Init() {
    m_originColor = globalColor->startColor;
    globalColor->RemoveColor(m_item);
    globalColor->AddColor(m_item);
}

void GlobalColorEmotionEvent::OnProgressUpdate(float progress) {
    // Weight and colour rise together, so the pull starts gently. With weight 1, a base of 1 and a
    // target of 0, progress 0.5 gives a lone item 0.5 at weight 0.5, which blends to 0.75.
    m_item->weight = Stage::Lerp(0.f, weight, progress);
    m_item->color = Stage::Lerp(m_originColor, targetColor, progress);
}

void GlobalAlphaEmotionEvent::Describe(Stage::Type<GlobalAlphaEmotionEvent>& type) {
    type.Base<GlobalColorContributor>().Field("target", &GlobalAlphaEmotionEvent::target);
}

void GlobalAlphaEmotionEvent::Init() {
    m_originAlpha = globalColor->startAlpha;
    // From here on the item decides instead of `startAlpha`, hence the copy above.
    globalColor->AddAlpha(m_item);
}

void GlobalAlphaEmotionEvent::OnProgressUpdate(float progress) {
    m_item->alpha = Stage::Lerp(m_originAlpha, target, progress);
}

}  // namespace Wendrake
