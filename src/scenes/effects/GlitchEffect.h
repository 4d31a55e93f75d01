#pragma once

#include "engine/core/Component.h"
#include "engine/maths/Random.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Wendrake {

// On a camera: a failing picture, whose bands slip, whose colours part and whose ends turn over, at random.
// With all three intensities at 0 it costs nothing.
class GlitchEffect : public Stage::Component, public Stage::ImageEffect {
public:
    static void Describe(Stage::Type<GlitchEffect>& type);

    bool NeedsPicture() const override { return intensity != 0 || flipIntensity != 0 || colorIntensity != 0; }
    void OnImageEffect(const Stage::RenderTexture& source, Stage::RenderTexture& destination) override;

    Stage::Resource<Stage::Texture> displacementMap;  // red and green say how far each place slips; grey is not at all
    Stage::Resource<Stage::Shader> Shader;
    float intensity = 0;  // of the slips; each of the three from 0 to about 1
    float flipIntensity = 0;
    float colorIntensity = 0;
    Stage::Vec2 scaleRange;  // by how much the map is enlarged for a slip

private:
    // Time that passes as fast as an intensity, until the next change is due.
    struct Countdown {
        bool RunsOut(float pace);

        float due;
        float elapsed = 0;
    };

    void OnStart() override;

    void PartColors();
    void Flip(Countdown& countdown, float& share);
    void Slip();

    Stage::Material m_material;
    // Its own, so that the game plays the same whether or not its frames are drawn.
    Stage::RandomGenerator m_random;
    Countdown m_flicker{0.5f};
    Countdown m_glitchUp{0.05f};
    Countdown m_glitchDown{0.05f};
    float m_flippedBelow = 0;  // the shares of the picture that are turned over, from its bottom and its top
    float m_flippedAbove = 0;
};

}  // namespace Wendrake
