/*
 * Runs the camera's picture through one shader material that changes saturation and remaps levels.
 * The level fields use a scale of 0 to 255 and are divided by `white` on their way to the shader,
 * so 51 arrives as 0.2. NeedsPicture answers false while the shader is missing or the fields would
 * leave the picture as it is.
 */
#include "world/camera/SaturationLevels.h"

#include "engine/Stage.h"
#include "engine/render/Shader.h"

namespace Wendrake {

void SaturationLevels::Describe(Stage::Type<SaturationLevels>& type) {
    type.Field("saturation", &SaturationLevels::saturation)
        .Field("gamma", &SaturationLevels::gamma)
        .Field("minInput", &SaturationLevels::minInput)
        .Field("maxInput", &SaturationLevels::maxInput)
        .Field("minOutput", &SaturationLevels::minOutput)
        .Field("maxOutput", &SaturationLevels::maxOutput);
}

void SaturationLevels::OnCreate() {
    m_mat.shader = Stage::Shader::Find("Hidden/SaturationLevels");
}

bool SaturationLevels::NeedsPicture() const {
    const bool keepsLevels = gamma == 1 && minInput == 0 && maxInput == white && minOutput == 0 && maxOutput == white;
    return m_mat.shader && !(keepsLevels && saturation == 1);
}

void SaturationLevels::OnImageEffect(const Stage::RenderTexture& source, Stage::RenderTexture& destination) {
    m_mat.SetFloat("_Saturation", saturation);
    m_mat.SetFloat("_Gamma", gamma);
    m_mat.SetFloat("_MinIn", minInput / white);
    m_mat.SetFloat("_MaxIn", maxInput / white);
    m_mat.SetFloat("_MinOut", minOutput / white);
    m_mat.SetFloat("_MaxOut", maxOutput / white);
    enum Pass { WithoutGamma, WithGamma };
    // The enumerators are the indices of the shader's passes, so their order must match it. Only a
    // gamma of exactly 1 takes pass 0.
    Stage::Blit(source, destination, &m_mat, gamma == 1 ? WithoutGamma : WithGamma);
}

}  // namespace Wendrake
