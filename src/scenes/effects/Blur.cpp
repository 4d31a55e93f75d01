/*
 * Blurs the picture in a shrunken copy and draws that copy to the destination. BlendTowards mixes
 * the settings of volumes, and the renderer reads the blended result, first to decide whether
 * there is anything to do and then to draw.
 */
#include "scenes/effects/Blur.h"

#include "engine/Stage.h"
#include "engine/render/Shader.h"

namespace Wendrake {
namespace {

// The values are pass numbers of the shader, so their order must match its passes.
enum Pass { Shrink, Vertical, Horizontal };

constexpr std::string_view spacingName = "_Parameter";
constexpr int mostHalvings = 12;  // any screen is down to a pixel by then

// Whole settings move in steps: from 1 to 4 at weight 0.25 gives 1.75, and so 2.
int LerpWhole(int from, int to, float weight) {
    return Stage::RoundToInt(Stage::Lerp(static_cast<float>(from), static_cast<float>(to), weight));
}

}  // namespace

void Blur::Describe(Stage::Type<Blur>& type) {
    type.Field("downsample", &Blur::downsample)
        .Field("blurSize", &Blur::blurSize)
        .Field("blurIterations", &Blur::blurIterations);
}

void Blur::BlendTowards(const Blur& target, float weight) {
    downsample = LerpWhole(downsample, target.downsample, weight);
    blurSize = Stage::Lerp(blurSize, target.blurSize, weight);
    blurIterations = LerpWhole(blurIterations, target.blurIterations, weight);
}

std::unique_ptr<Stage::PostEffectRenderer> Blur::MakeRenderer() const {
    return std::make_unique<BlurRenderer>();
}

BlurRenderer::BlurRenderer() : m_material(Stage::Shader::Find("Hidden/Blur")) {}

bool BlurRenderer::ChangesPicture() const {
    const Blur& blur = Blended();
    // A second iteration blurs even at size 0, because Render adds the iteration's number to the
    // spacing.
    return blur.blurIterations > 1 || (blur.blurIterations == 1 && (blur.blurSize != 0 || blur.downsample > 0));
}

void BlurRenderer::Render(const Stage::RenderTexture& source, Stage::RenderTexture& destination) {
    const Blur& blur = Blended();
    const int halvings = Stage::Clamp(blur.downsample, 0, mostHalvings);
    // Keeps the blur equally wide on screen: 4 full pixels after 2 halvings are 1 pixel of the
    // small copy.
    const float spacing = blur.blurSize / static_cast<float>(1 << halvings);
    const glm::ivec2 size = glm::max(source.Size() >> halvings, 1);
    const auto picture = Stage::TemporaryTexture(size);
    const auto between = Stage::TemporaryTexture(size);

    m_material.SetFloat(spacingName, spacing);
    Stage::Blit(source, *picture, &m_material, Shrink);
    for (int iteration = 0; iteration < blur.blurIterations; ++iteration) {
        m_material.SetFloat(spacingName, spacing + static_cast<float>(iteration));
        Stage::Blit(*picture, *between, &m_material, Vertical);
        // Each iteration ends in `picture`, where the next one and the last blit read it.
        Stage::Blit(*between, *picture, &m_material, Horizontal);
    }
    Stage::Blit(*picture, destination);
}

}  // namespace Wendrake
