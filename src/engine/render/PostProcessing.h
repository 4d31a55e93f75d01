#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Attachment.h"
#include "engine/core/Component.h"
#include "engine/render/ImageEffect.h"

namespace Stage {

class PostEffect;

// Draws one kind of post effect, with the settings that the volumes blend to.
class PostEffectRenderer {
public:
    virtual ~PostEffectRenderer() = default;

    // Goes back to the default settings.
    virtual void Reset() = 0;
    // Moves the settings towards `effect`, which is of this renderer's kind.
    virtual void Blend(const PostEffect& effect, float weight) = 0;

    // False at settings that change nothing.
    virtual bool ChangesPicture() const = 0;
    virtual void Render(const RenderTexture& source, RenderTexture& destination) = 0;
};

// The renderer of the effect `Settings`, which has a `void BlendTowards(const Settings& target, float weight)`.
template <class Settings>
class RendererOf : public PostEffectRenderer {
public:
    void Reset() final { m_settings.BlendTowards(m_defaults, 1); }
    void Blend(const PostEffect& effect, float weight) final {
        m_settings.BlendTowards(static_cast<const Settings&>(effect), weight);
    }

protected:
    const Settings& Blended() const { return m_settings; }

private:
    const Settings m_defaults{};
    Settings m_settings;
};

// The settings of one effect in a volume.
class PostEffect : public Attachment {
public:
    virtual std::unique_ptr<PostEffectRenderer> MakeRenderer() const = 0;
};

// Pulls the settings of effects from their defaults towards its own, by its weight. Higher priorities pull later.
class PostProcessVolume : public Component {
public:
    static void Describe(Type<PostProcessVolume>& type);

    void SetWeight(float newWeight) { weight = newWeight; }

    float weight = 1;
    float priority = 0;
    std::vector<std::unique_ptr<PostEffect>> effects;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// On a camera's object: applies what all enabled volumes blend to. An effect that no volume gives weight to, or that
// changes nothing, costs no pass.
class PostProcessStack : public Component, public ImageEffect {
public:
    bool NeedsPicture() const override;
    void OnImageEffect(const RenderTexture& source, RenderTexture& destination) override;

private:
    std::vector<PostEffectRenderer*> BlendVolumes() const;

    mutable std::unordered_map<std::type_index, std::unique_ptr<PostEffectRenderer>> m_renderers;
};

}  // namespace Stage
