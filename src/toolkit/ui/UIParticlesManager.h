#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/maths/Maths.h"

namespace Stage {
class ParticleSystem;
}

namespace Helper::UI {

// The pool of particle effects that clickable texts share. It stands at the origin, unscaled, and its systems are drawn
// in `Screen`, so that local positions from -1 to 1 span the screen.
class UIParticlesManager : public Stage::Component {
public:
    // One copy of the template: a glimmer, and the burst that ends it.
    struct UIParticles : std::enable_shared_from_this<UIParticles> {
        explicit UIParticles(Stage::Transform& root);

        void SetLocalPosition(const Stage::Vec3& localPosition) const;
        // Of the glimmer's emitter.
        void SetScale(const Stage::Vec3& scale) const;
        void OnEnd() const;
        // Gives it back to the pool.
        void Release();
        // Does so once the burst is over.
        Stage::Sequence WaitEnd();

        Stage::Ref<Stage::Transform> transform;
        Stage::Ref<Stage::ParticleSystem> system;
        Stage::Ref<Stage::ParticleSystem> end_system;
        bool used = false;
    };

    static void Describe(Stage::Type<UIParticlesManager>& type);

    // The first pair that is free, or a new one; it is glimmering.
    std::shared_ptr<UIParticles> GetParticule();

    Stage::Ref<Stage::Object> particleTemplate;  // its first child glimmers, its second bursts
    int count = 0;
    bool initialized = false;

private:
    void OnCreate() override;
    void ReleaseAll(int languageIndex);

    std::vector<std::shared_ptr<UIParticles>> m_particles;
};

}  // namespace Helper::UI
