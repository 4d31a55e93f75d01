/*
 * Feeds a shader with random values that make the picture slip, part its colours and turn over.
 * Each frame OnImageEffect sets the steady values, lets the colour and flip countdowns decide
 * whether theirs change, rolls for a slip, and draws once. Values set on the material stay there
 * until they are set again, so what is not due to change simply holds.
 */
#include "scenes/effects/GlitchEffect.h"

#include "engine/Stage.h"
#include "engine/render/Shader.h"

namespace Wendrake {
namespace {

constexpr float widestColorShift = 3;
constexpr float strongestColorFilter = 0.5f;
constexpr int fullTurn = 360;
constexpr float flipChance = 0.1f;   // at each change, at full intensity
constexpr float longestFlip = 0.1f;  // seconds
constexpr float slipChance = 0.05f;  // in each frame

}  // namespace

void GlitchEffect::Describe(Stage::Type<GlitchEffect>& type) {
    type.Field("displacementMap", &GlitchEffect::displacementMap)
        .Field("Shader", &GlitchEffect::Shader)
        .Field("intensity", &GlitchEffect::intensity)
        .Field("flipIntensity", &GlitchEffect::flipIntensity)
        .Field("colorIntensity", &GlitchEffect::colorIntensity)
        .Field("scaleRange", &GlitchEffect::scaleRange);
}

void GlitchEffect::OnStart() {
    m_material.shader = Shader;
    m_random = Stage::Random::Independent();
}

void GlitchEffect::OnImageEffect(const Stage::RenderTexture& source, Stage::RenderTexture& destination) {
    m_material.SetFloat("_Intensity", intensity);
    m_material.SetFloat("_ColorIntensity", colorIntensity);
    m_material.SetTexture("_DispTex", displacementMap);
    PartColors();
    Flip(m_glitchUp, m_flippedBelow);
    Flip(m_glitchDown, m_flippedAbove);
    m_material.SetFloat("flip_up", m_flippedBelow);
    // Counted from the other end: a share of 0 is sent as 1.
    m_material.SetFloat("flip_down", 1 - m_flippedAbove);
    Slip();
    Stage::Blit(source, destination, &m_material);
}

bool GlitchEffect::Countdown::RunsOut(float pace) {
    // At pace 0.5 a wait of 0.1 takes 0.2 seconds; at pace 0 the countdown stands still.
    elapsed += Stage::Time::Delta() * pace;
    if (elapsed <= due) return false;
    elapsed = 0;
    return true;
}

void GlitchEffect::PartColors() {
    if (m_flicker.RunsOut(colorIntensity)) {
        m_material.SetFloat("filterRadius", m_random.Range(-widestColorShift, widestColorShift) * colorIntensity);
        m_material.SetFloat("randomFilterColor", m_random.Range(0.f, strongestColorFilter));
        const float angle = static_cast<float>(m_random.Range(0, fullTurn)) * colorIntensity;
        m_material.SetVector("direction", {Stage::AngleAxis(angle, Stage::Axis::forward) * Stage::Vec3(1), 0});
        // A stronger effect also draws shorter waits: up to 1 near intensity 0, up to 0.5 at
        // intensity 1.
        m_flicker.due = m_random.Value() / (colorIntensity + 1);
    }
    // The countdown stands still at 0, so the last shift would otherwise stay on screen.
    if (colorIntensity == 0) m_material.SetFloat("filterRadius", 0);
}

void GlitchEffect::Flip(Countdown& countdown, float& share) {
    if (countdown.RunsOut(flipIntensity)) {
        // At intensity 0.5 a change turns something over in 5% of cases, and then at most half of
        // the picture. In the other cases it ends the flip before.
        share = m_random.Value() < flipChance * flipIntensity ? m_random.Value() * flipIntensity : 0;
        countdown.due = m_random.Value() * longestFlip;
    }
    // As with the colours, a stopped countdown could not end a flip.
    if (flipIntensity == 0) share = 0;
}

void GlitchEffect::Slip() {
    // Without a slip only `displace` is cleared; `scale` keeps its last value until the next slip.
    if (m_random.Value() >= slipChance * intensity) return m_material.SetFloat("displace", 0);
    m_material.SetFloat("displace", m_random.Value() * intensity);
    m_material.SetFloat("scale", 1 - m_random.Range(scaleRange.x, scaleRange.y) * intensity);
}

}  // namespace Wendrake
