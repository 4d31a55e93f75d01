/*
 * Draws a camera's picture through materials: in one blit, in two passes by way of a temporary
 * texture, or with a noise shader that is given a running clock. The first two use a material set
 * in the scene, while the noise effect builds its own from a shader found at the start.
 */
#include "scenes/effects/MaterialEffects.h"

#include "engine/Stage.h"
#include "engine/render/Shader.h"

namespace Wendrake {

void ApplyPostProcessMaterial::Describe(Stage::Type<ApplyPostProcessMaterial>& type) {
    type.Field("PostProcessMaterial", &ApplyPostProcessMaterial::PostProcessMaterial);
}

void ApplyPostProcessMaterial::OnImageEffect(const Stage::RenderTexture& source, Stage::RenderTexture& destination) {
    Stage::Blit(source, destination, PostProcessMaterial.get());
}

void PostprocessingBlur::Describe(Stage::Type<PostprocessingBlur>& type) {
    type.Field("postprocessMaterial", &PostprocessingBlur::postprocessMaterial);
}

void PostprocessingBlur::OnImageEffect(const Stage::RenderTexture& source, Stage::RenderTexture& destination) {
    // The second pass reads what the first has written, so the two need a texture between them.
    const auto between = Stage::TemporaryTexture(source.Size());
    Stage::Blit(source, *between, postprocessMaterial.get(), 0);
    Stage::Blit(*between, destination, postprocessMaterial.get(), 1);
}

void WendrakeNoiseCam::Describe(Stage::Type<WendrakeNoiseCam>& type) {
    type.Field("SCShader", &WendrakeNoiseCam::SCShader)
        .Field("TimeX", &WendrakeNoiseCam::TimeX)
        .Field("Value", &WendrakeNoiseCam::Value);
}

void WendrakeNoiseCam::OnStart() {
    // Replaces whatever shader the scene has set.
    SCShader = Stage::Shader::Find("Assets/Wendrake/Graphics/Shaders/WendrakeNoiseCam");
}

void WendrakeNoiseCam::OnImageEffect(const Stage::RenderTexture& source, Stage::RenderTexture& destination) {
    constexpr float longestTime = 100;  // keeps the shader's numbers small, and so exact
    TimeX += Stage::Time::Delta();
    // Starts again at 0 and drops the remainder, so the clock stays within 0 to 100.
    if (TimeX > longestTime) TimeX = 0;

    // Made on first use, and again after a disable, which throws the material away.
    if (!SCMaterial) SCMaterial = std::make_unique<Stage::Material>(SCShader);
    SCMaterial->SetFloat("_TimeX", TimeX);
    SCMaterial->SetFloat("_Value", Value);
    SCMaterial->SetVector("_ScreenResolution", Stage::Vec4(source.Size(), 0, 0));
    Stage::Blit(source, destination, SCMaterial.get());
}

}  // namespace Wendrake
