/*
 * Blends the registered colour and alpha items over a visual's base values and writes the result
 * into its renderers. OnCreate gathers the targets that `mode` asks for and writes the base colour
 * once. After that OnFrame blends afresh, so a changed item or base value shows at the next frame
 * without a call. Colour goes before alpha, because in some modes the colour write replaces the
 * alpha too.
 */
#include "world/states/GlobalColor.h"

#include "engine/Stage.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace Wendrake {

void GlobalColor::Describe(Stage::Type<GlobalColor>& type) {
    type.Field("mode", &GlobalColor::mode)
        .Field("editorField", &GlobalColor::editorField)
        .Field("spritesRenderers", &GlobalColor::spritesRenderers)
        .Field("graphics", &GlobalColor::graphics)
        .Field("skeletonRenderer", &GlobalColor::skeletonRenderer)
        .Field("slots", &GlobalColor::slots)
        .Field("startColor", &GlobalColor::startColor)
        .Field("useAlpha", &GlobalColor::useAlpha)
        .Field("startAlpha", &GlobalColor::startAlpha)
        .Operation("SetStartAlpha", &GlobalColor::SetStartAlpha)
        .Operation("ForceUpdate", &GlobalColor::ForceUpdate);
}

Stage::Ref<Stage::SpriteRenderer> GlobalColor::spriteRenderer() const {
    return spritesRenderers.empty() ? nullptr : spritesRenderers.front();
}

void GlobalColor::SetSpriteRenderer(Stage::Ref<Stage::SpriteRenderer> renderer) {
    if (spritesRenderers.empty()) spritesRenderers.emplace_back();
    // Only the first entry is replaced; any others in the list stay.
    spritesRenderers.front() = renderer;
}

void GlobalColor::OnCreate() {
    if (mode == Mode::UIChildren) graphics = GetComponentsInChildren<Stage::Graphic>(Stage::Inactive::Include);
    if (mode == Mode::SpritesChildren) spritesRenderers = GetComponentsInChildren<Stage::SpriteRenderer>();
    // The slot indices are worked out once, so a later change of `slots` or `mode` does not reach
    // them.
    if (mode == Mode::SkelvaneSkeleton && skeletonRenderer) m_slots = skeletonRenderer->SlotsIn(slots.bits);
    WriteColor(startColor);
}

void GlobalColor::OnFrame() {
    WriteColor(GetFinalColor());
    if (useAlpha) WriteAlpha();
}

void GlobalColor::ForceUpdate() {
    WriteColor(GetFinalColor());
    WriteAlpha();
}

// Calls `change(Color&)` for each driven colour whose renderer is still there.
template <class Change>
void GlobalColor::ForEachTarget(Change change) const {
    const auto changeColorOf = [&](const auto& renderer) {
        if (renderer) change(renderer->color);
    };
    switch (mode) {
        case Mode::Sprite: changeColorOf(spriteRenderer()); break;
        case Mode::SkelvaneSkeleton:
            if (!skeletonRenderer) break;
            for (const std::size_t slot : m_slots) change(skeletonRenderer->slots.at(slot).color);
            break;
        case Mode::SpritesChildren: std::ranges::for_each(spritesRenderers, changeColorOf); break;
        case Mode::UIChildren:
        case Mode::UI_List: std::ranges::for_each(graphics, changeColorOf); break;
    }
}

void GlobalColor::WriteColor(const Stage::Color& color) const {
    // These two modes keep the alpha that the target already has. The others take the colour
    // whole, alpha included, until WriteAlpha replaces it.
    const bool keepsOwnAlpha = mode == Mode::Sprite || mode == Mode::SkelvaneSkeleton;
    ForEachTarget([&](Stage::Color& target) { target = keepsOwnAlpha ? color.WithAlpha(target.a) : color; });
}

void GlobalColor::WriteAlpha() const {
    ForEachTarget([alpha = FinalAlpha()](Stage::Color& target) { target.a = alpha; });
}

// The heaviest item pulls the base colour towards its own, and each further one the mean of what has come out so far.
Stage::Color GlobalColor::GetFinalColor() {
    if (m_colors.empty()) return startColor;
    SortByFallingWeight();
    Stage::Color sum = Stage::Colors::black;
    Stage::Color mean = startColor;
    float count = 0;
    for (const auto& item : m_colors) {
        // One channel as an example: from a base of 1, an item of 0 with weight 1 gives 0. A next
        // item of 1 with weight 0.5 adds Lerp(0, 1, 0.5) = 0.5, so the mean becomes 0.5 / 2 =
        // 0.25.
        sum = sum + Stage::Lerp(mean, item->color, item->weight).WithAlpha(0);
        mean = sum * (1 / ++count);
    }
    return mean;
}

// The order among equal weights shows in the blend, so it is not left to a library's sort.
void GlobalColor::SortByFallingWeight() {
    for (auto first = m_colors.begin(); first != m_colors.end(); ++first) {
        for (auto later = first; later != m_colors.end(); ++later) {
            // Ties may change places: weights A 0.2, B 0.2, C 0.5 come out as C, B, A. The member
            // list itself is reordered, so the next frame starts from this order.
            if ((*first)->weight < (*later)->weight) std::iter_swap(first, later);
        }
    }
}

float GlobalColor::FinalAlpha() const {
    if (m_alphas.empty()) return startAlpha;
    // Starting at 1 caps the result there. Items at 0.8 and 0.3 give 0.3, even over a `startAlpha`
    // of 0.1.
    float lowest = 1;
    for (const auto& item : m_alphas) lowest = std::min(lowest, item->alpha);
    return lowest;
}

}  // namespace Wendrake
