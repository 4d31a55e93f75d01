/*
 * Blends between two colours or two alphas by the progress of a state, and writes the result to a
 * sprite, a mesh or chosen slots of a skeleton. `Init` runs before the first update: where a flag
 * asks for it, `from` is replaced by what the target shows at that moment, and the skeleton events
 * also resolve their slot mask there. `OnProgressUpdate` then blends between fixed ends, so
 * updates do not add up. The colour events share `Recolored`, which decides whether the alpha is
 * blended too or kept.
 */
#include "world/states/ColorEvents.h"

#include "engine/Stage.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "toolkit/utilities/ComponentExtensions.h"
#include "world/states/TargetLabel.h"

namespace Wendrake {

using ComponentExtensions::GetNearestComponent;

void ColorRangeEvent::Describe(Stage::Type<ColorRangeEvent>& type) {
    type.Base<ProgressiveEmotionEvent>()
        .Field("useStartColor", &ColorRangeEvent::useStartColor)
        .Field("from", &ColorRangeEvent::from)
        .Field("to", &ColorRangeEvent::to)
        .Field("affectAlphaChannel", &ColorRangeEvent::affectAlphaChannel);
}

// `current` supplies nothing but its alpha, and that only while `affectAlphaChannel` is off. From
// red to blue at 0.5, a target with alpha 0.3 turns purple and stays at 0.3.
Stage::Color ColorRangeEvent::Recolored(const Stage::Color& current, float progress) const {
    const Stage::Color color = Stage::Lerp(from, to, progress);
    return affectAlphaChannel ? color : color.WithAlpha(current.a);
}

void SpriteColorEmotionEvent::Describe(Stage::Type<SpriteColorEmotionEvent>& type) {
    type.Base<ColorRangeEvent>().Field("spriteRenderer", &SpriteColorEmotionEvent::spriteRenderer);
}

void SpriteColorEmotionEvent::OnAuthoringReset() {
    spriteRenderer = GetNearestComponent<Stage::SpriteRenderer>(*this);
}

std::string SpriteColorEmotionEvent::ToString() const {
    return TargetLabel(ColorRangeEvent::ToString(), spriteRenderer);
}

void SpriteColorEmotionEvent::Init() {
    // Later the sprite already shows a blend, so the start colour can be read only here.
    if (useStartColor) from = spriteRenderer->color;
}

void SpriteColorEmotionEvent::OnProgressUpdate(float progress) {
    // Passing the sprite's present colour keeps an alpha that something else, such as a
    // `SpriteAlphaEmotionEvent`, has set meanwhile, unless `affectAlphaChannel` is on.
    spriteRenderer->color = Recolored(spriteRenderer->color, progress);
}

void ColorEmotionEvent::Describe(Stage::Type<ColorEmotionEvent>& type) {
    type.Base<ColorRangeEvent>()
        .Field("meshRenderer", &ColorEmotionEvent::meshRenderer)
        .Field("colorPropertyName", &ColorEmotionEvent::colorPropertyName);
}

void ColorEmotionEvent::OnAuthoringReset() {
    meshRenderer = GetNearestComponent<Stage::MeshRenderer>(*this);
}

std::string ColorEmotionEvent::ToString() const {
    return TargetLabel(ColorRangeEvent::ToString(), meshRenderer);
}

void ColorEmotionEvent::Init() {
    if (useStartColor) from = MaterialColor();
}

void ColorEmotionEvent::OnProgressUpdate(float progress) {
    Stage::PropertyBlock properties;
    // The colour goes into this renderer's properties and not into the material. So
    // `MaterialColor` does not see earlier updates, and the alpha that is kept is the material's
    // own.
    properties.SetColor(colorPropertyName, Recolored(MaterialColor(), progress));
    meshRenderer->SetProperties(properties);
}

Stage::Color ColorEmotionEvent::MaterialColor() const {
    // A renderer without a material counts as white, which also gives an alpha to keep.
    return meshRenderer->material ? meshRenderer->material->GetColor(colorPropertyName) : Stage::Colors::white;
}

void SkeletonColorEmotionEvent::Describe(Stage::Type<SkeletonColorEmotionEvent>& type) {
    type.Base<ColorRangeEvent>()
        .Field("skeletonRenderer", &SkeletonColorEmotionEvent::skeletonRenderer)
        .Field("slots", &SkeletonColorEmotionEvent::slots);
}

void SkeletonColorEmotionEvent::OnAuthoringReset() {
    skeletonRenderer = GetNearestComponent<Stage::SkeletonRenderer>(*this);
}

std::string SkeletonColorEmotionEvent::ToString() const {
    return TargetLabel(ColorRangeEvent::ToString(), skeletonRenderer);
}

void SkeletonColorEmotionEvent::Init() {
    // Updates walk this list and not the mask. While it is empty they change nothing, so `Init`
    // has to come first.
    m_slots = skeletonRenderer->SlotsIn(slots.bits);
    // The start colour is that of the whole skeleton, though the updates write to single slots.
    if (useStartColor) from = skeletonRenderer->color;
}

void SkeletonColorEmotionEvent::OnProgressUpdate(float progress) {
    for (const std::size_t slot : m_slots) {
        Stage::Color& color = skeletonRenderer->slots.at(slot).color;
        // Each slot passes its own colour, so slots with different alphas keep them while
        // `affectAlphaChannel` is off.
        color = Recolored(color, progress);
    }
}

void SpriteAlphaEmotionEvent::Describe(Stage::Type<SpriteAlphaEmotionEvent>& type) {
    type.Base<ProgressiveEmotionEvent>()
        .Field("spriteRenderer", &SpriteAlphaEmotionEvent::spriteRenderer)
        .Field("from", &SpriteAlphaEmotionEvent::from)
        .Field("to", &SpriteAlphaEmotionEvent::to);
}

void SpriteAlphaEmotionEvent::OnAuthoringReset() {
    spriteRenderer = GetNearestComponent<Stage::SpriteRenderer>(*this);
}

std::string SpriteAlphaEmotionEvent::ToString() const {
    return TargetLabel(ProgressiveEmotionEvent::ToString(), spriteRenderer, fmt::format("({}-{})", from, to));
}

void SpriteAlphaEmotionEvent::OnProgressUpdate(float progress) {
    // Red, green and blue stay as they are, so this can run beside an event that tints the same
    // sprite without its alpha. With the defaults, progress 0.25 gives 0.75.
    spriteRenderer->color.a = Stage::Lerp(from, to, progress);
}

void SkeletonAlphaEmotionEvent::Describe(Stage::Type<SkeletonAlphaEmotionEvent>& type) {
    type.Base<ProgressiveEmotionEvent>()
        .Field("skeletonRenderer", &SkeletonAlphaEmotionEvent::skeletonRenderer)
        .Field("slots", &SkeletonAlphaEmotionEvent::slots)
        .Field("useStartAlphaValue", &SkeletonAlphaEmotionEvent::useStartAlphaValue)
        .Field("from", &SkeletonAlphaEmotionEvent::from)
        .Field("to", &SkeletonAlphaEmotionEvent::to);
}

void SkeletonAlphaEmotionEvent::OnAuthoringReset() {
    skeletonRenderer = GetNearestComponent<Stage::SkeletonRenderer>(*this);
}

std::string SkeletonAlphaEmotionEvent::ToString() const {
    return TargetLabel(ProgressiveEmotionEvent::ToString(), skeletonRenderer);
}

void SkeletonAlphaEmotionEvent::Init() {
    m_slots = skeletonRenderer->SlotsIn(slots.bits);
    // One start value serves all the chosen slots, whatever their own alphas are.
    if (useStartAlphaValue) from = skeletonRenderer->color.a;
}

void SkeletonAlphaEmotionEvent::OnProgressUpdate(float progress) {
    // The alpha is replaced, not multiplied: slots that began at 0.4 and 1 both show the same
    // value after the first update.
    for (const std::size_t slot : m_slots) skeletonRenderer->slots.at(slot).color.a = Stage::Lerp(from, to, progress);
}

}  // namespace Wendrake
