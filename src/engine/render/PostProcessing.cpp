/*
 * Blends the effects of all enabled volumes into one renderer for each type of effect, and runs
 * those renderers as a chain of passes over a camera's picture. The list of volumes is shared by
 * all stacks, while each stack keeps its own renderers from one call to the next. Every blend
 * starts again from the defaults, so no settings carry over.
 */
#include "engine/render/PostProcessing.h"

#include "engine/Stage.h"

namespace Stage {
namespace {

RunState<std::vector<PostProcessVolume*>> runningVolumes;

}  // namespace

void PostProcessVolume::Describe(Type<PostProcessVolume>& type) {
    type.Field("weight", &PostProcessVolume::weight)
        .Field("priority", &PostProcessVolume::priority)
        .Field("effects", &PostProcessVolume::effects)
        .Operation("SetWeight", &PostProcessVolume::SetWeight);
}

void PostProcessVolume::OnEnable() {
    runningVolumes->push_back(this);
}

void PostProcessVolume::OnDisable() {
    // The list holds plain pointers, so a volume has to leave it before it is destroyed.
    std::erase(*runningVolumes, this);
}

bool PostProcessStack::NeedsPicture() const {
    return !BlendVolumes().empty();
}

void PostProcessStack::OnImageEffect(const RenderTexture& source, RenderTexture& destination) {
    const std::vector<PostEffectRenderer*> renderers = BlendVolumes();
    // The destination needs the picture even when no effect is at work.
    if (renderers.empty()) return Blit(source, destination);
    std::shared_ptr<RenderTexture> picture;
    for (PostEffectRenderer* renderer : renderers) {
        // Only the last pass writes to the destination. Three effects go from source to a first
        // temporary texture, from there to a second, and from that to the destination.
        const auto result = renderer == renderers.back() ? nullptr : TemporaryTexture(source.Size());
        renderer->Render(picture ? *picture : source, result ? *result : destination);
        picture = result;
    }
}

// Gives the renderers that have something to do, in the order in which the volumes first name their effects.
std::vector<PostEffectRenderer*> PostProcessStack::BlendVolumes() const {
    std::vector<PostProcessVolume*> volumes = *runningVolumes;
    // Sorts a copy, so the shared list stays in the order of enabling, and volumes of equal
    // priority blend in that order.
    std::ranges::stable_sort(volumes, {}, &PostProcessVolume::priority);

    std::vector<PostEffectRenderer*> renderers;
    for (const PostProcessVolume* volume : volumes) {
        if (volume->weight <= 0) continue;
        for (const std::unique_ptr<PostEffect>& effect : volume->effects) {
            const PostEffect& kind = *effect;
            // The key is the effect's dynamic type, so effects of one type in several volumes meet
            // in one renderer.
            std::unique_ptr<PostEffectRenderer>& renderer = m_renderers[typeid(kind)];
            if (!renderer) renderer = effect->MakeRenderer();
            // Resets at the first meeting in this call only; a later reset would lose what earlier
            // volumes have blended.
            if (std::ranges::count(renderers, renderer.get()) == 0) renderers.emplace_back(renderer.get())->Reset();
            renderer->Blend(*effect, Clamp01(volume->weight));
        }
    }
    // Waits until all volumes have blended, as a later one can still bring the settings back to no
    // change.
    std::erase_if(renderers, [](const PostEffectRenderer* renderer) { return !renderer->ChangesPicture(); });
    return renderers;
}

}  // namespace Stage
