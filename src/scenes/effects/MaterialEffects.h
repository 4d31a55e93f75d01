#pragma once

#include "engine/core/Component.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

// Image effects that are little more than a material. They stand on a camera's object.
namespace Wendrake {

// Draws the picture through a material.
class ApplyPostProcessMaterial : public Stage::Component, public Stage::ImageEffect {
public:
    static void Describe(Stage::Type<ApplyPostProcessMaterial>& type);

    bool NeedsPicture() const override { return PostProcessMaterial != nullptr; }
    void OnImageEffect(const Stage::RenderTexture& source, Stage::RenderTexture& destination) override;

    Stage::Resource<Stage::Material> PostProcessMaterial;
};

// Draws the picture through a material's first pass, and the result through its second.
class PostprocessingBlur : public Stage::Component, public Stage::ImageEffect {
public:
    static void Describe(Stage::Type<PostprocessingBlur>& type);

    bool NeedsPicture() const override { return postprocessMaterial != nullptr; }
    void OnImageEffect(const Stage::RenderTexture& source, Stage::RenderTexture& destination) override;

    Stage::Resource<Stage::Material> postprocessMaterial;
};

// Lays a moving grain over the picture.
class WendrakeNoiseCam : public Stage::Component, public Stage::ImageEffect {
public:
    static void Describe(Stage::Type<WendrakeNoiseCam>& type);

    bool NeedsPicture() const override { return SCShader && Value != 0; }
    void OnImageEffect(const Stage::RenderTexture& source, Stage::RenderTexture& destination) override;

    Stage::Resource<Stage::Shader> SCShader;  // found at the start
    float TimeX = 1;                          // the grain's clock, in seconds
    float Value = 32;                         // from the darkest grain to the lightest, in levels of 255

private:
    void OnStart() override;
    void OnDisable() override { SCMaterial.reset(); }

    std::unique_ptr<Stage::Material> SCMaterial;
};

}  // namespace Wendrake
