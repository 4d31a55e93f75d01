#pragma once

#include "engine/core/Component.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Wendrake {

// On a camera: drains or deepens the picture's colours, then remaps its levels. At its defaults it costs nothing.
class SaturationLevels : public Stage::Component, public Stage::ImageEffect {
public:
    static constexpr int white = 255;  // the highest level

    static void Describe(Stage::Type<SaturationLevels>& type);

    bool NeedsPicture() const override;
    void OnImageEffect(const Stage::RenderTexture& source, Stage::RenderTexture& destination) override;

    float saturation = 1;
    float gamma = 1;  // above 1 brightens
    float minInput = 0;
    float maxInput = white;
    float minOutput = 0;
    float maxOutput = white;

private:
    void OnCreate() override;

    Stage::Material m_mat;
};

}  // namespace Wendrake
