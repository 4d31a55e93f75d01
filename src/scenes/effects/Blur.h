#pragma once

#include "engine/render/Material.h"
#include "engine/render/PostProcessing.h"

namespace Wendrake {

// An effect of a post-processing volume: blurs a smaller copy of the picture, as often as asked.
class Blur : public Stage::PostEffect {
public:
    static void Describe(Stage::Type<Blur>& type);

    void BlendTowards(const Blur& target, float weight);
    std::unique_ptr<Stage::PostEffectRenderer> MakeRenderer() const override;

    int downsample = 1;  // how often the picture is halved first
    float blurSize = 0;  // pixels of the full picture
    int blurIterations = 1;
};

class BlurRenderer : public Stage::RendererOf<Blur> {
public:
    BlurRenderer();

    bool ChangesPicture() const override;
    void Render(const Stage::RenderTexture& source, Stage::RenderTexture& destination) override;

private:
    Stage::Material m_material;
};

}  // namespace Wendrake
