/*
 * Lends out pairs of particle systems and takes them back for reuse. GetParticule hands out a free
 * pair with its first system playing. OnEnd switches to the burst, and WaitEnd releases the pair
 * when that is over. A change of language releases all pairs at once.
 */
#include "toolkit/ui/UIParticlesManager.h"

#include "engine/Stage.h"
#include "engine/particles/ParticleSystem.h"
#include "toolkit/ui/LanguageSource.h"

namespace Helper::UI {

using UIParticles = UIParticlesManager::UIParticles;

// The root needs at least two children, in this order.
UIParticles::UIParticles(Stage::Transform& root)
    : transform(&root),
      system(root.Child(0).GetComponent<Stage::ParticleSystem>()),
      end_system(root.Child(1).GetComponent<Stage::ParticleSystem>()) {}

void UIParticles::SetLocalPosition(const Stage::Vec3& localPosition) const {
    transform->SetLocalPosition(localPosition);
}

void UIParticles::SetScale(const Stage::Vec3& scale) const {
    system->shape.scale = scale;
}

void UIParticles::OnEnd() const {
    system->Stop();
    // The burst takes over the glimmer's scale, so that it covers the same area.
    end_system->shape.scale = system->shape.scale;
    end_system->Play();
}

void UIParticles::Release() {
    // This flag alone makes the pair available again; its object stays in place for the next use.
    used = false;
    // Else it would go on glimmering where its word no longer is.
    if (system) system->Stop();
}

// Comes after OnEnd: if the burst isn't playing yet, the pair is released at once.
Stage::Sequence UIParticles::WaitEnd() {
    const auto self = shared_from_this();  // the sequence may outlast the pool
    while (end_system && end_system->IsPlaying()) co_await Stage::NextFrame();
    Release();
}

void UIParticlesManager::Describe(Stage::Type<UIParticlesManager>& type) {
    type.Field("particleTemplate", &UIParticlesManager::particleTemplate)
        .Field("count", &UIParticlesManager::count)
        .Field("initialized", &UIParticlesManager::initialized);
}

void UIParticlesManager::OnCreate() {
    LanguageSource::Current().Changed().Join(this, &UIParticlesManager::ReleaseAll);
}

void UIParticlesManager::ReleaseAll(int) {
    for (const auto& pair : m_particles) pair->Release();
}

std::shared_ptr<UIParticles> UIParticlesManager::GetParticule() {
    auto pair = std::ranges::find(m_particles, false, &UIParticles::used);
    if (pair == m_particles.end()) {
        const Stage::Ref<Stage::Object> copy = Stage::Copy(*particleTemplate, &GetTransform());
        // Inserting at the end appends. The returned iterator has to replace the old one, which
        // the insertion invalidates.
        pair = m_particles.insert(pair, std::make_shared<UIParticles>(copy->GetTransform()));
    }
    (*pair)->used = true;
    (*pair)->transform->GetObject().SetActive(true);
    (*pair)->system->Play();
    return *pair;
}

}  // namespace Helper::UI
