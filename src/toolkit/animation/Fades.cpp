/*
 * Supplies fades for a canvas, an image, a mesh's material, a sprite and a sound. Each looks up
 * its component when created and offers one number of it to be read and written as the level;
 * timing, curve and looping come from AnimationBase.
 */
#include "toolkit/animation/Fades.h"

#include "engine/Stage.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "toolkit/animation/BaseAlpha.h"

namespace Helper::Animation {

void LevelFade::Describe(Stage::Type<LevelFade>& type) {
    type.Base<AnimationBase>().Field("m_target", &LevelFade::m_target);
}

void LevelFade::Initialize(const Settings& settings) {
    // The common settings are already applied by the time a "Target" of the wrong type throws.
    AnimationBase::Initialize(settings);
    ReadSetting(settings, "Target", m_target);
}

void CanvasFade::OnCreate() {
    // The base decides here whether the tween starts enabled, so each override has to call it.
    AnimationBase::OnCreate();
    m_canvasGroup = GetComponent<Stage::CanvasGroup>();
    m_globalColor = GetComponent<BaseAlpha>();
}

// Makes the same choice as SetLevel, so that the value read as the level is the one that gets
// written.
float CanvasFade::Level() const {
    return m_globalColor ? m_globalColor->StartAlpha() : m_canvasGroup->alpha;
}

void CanvasFade::SetLevel(float level) {
    if (m_globalColor) {
        m_globalColor->SetStartAlpha(level);
    } else {
        m_canvasGroup->alpha = level;
    }
}

void Fade::OnCreate() {
    AnimationBase::OnCreate();
    m_image = GetComponent<Stage::UiImage>();
}

float Fade::Level() const {
    return m_image->color.a;
}

void Fade::SetLevel(float level) {
    m_image->color.a = level;
}

void MaterialFade::OnCreate() {
    AnimationBase::OnCreate();
    m_renderer = GetComponent<Stage::MeshRenderer>();
}

float MaterialFade::Level() const {
    return m_renderer->OwnMaterial().MainColor().a;
}

void MaterialFade::SetLevel(float level) {
    Stage::Material& material = m_renderer->OwnMaterial();
    // Takes the present colour and replaces only its alpha, so a tint set elsewhere meanwhile is
    // kept.
    material.SetMainColor(material.MainColor().WithAlpha(level));
}

void SpriteRendererFade::OnCreate() {
    AnimationBase::OnCreate();
    m_renderer = GetComponent<Stage::SpriteRenderer>();
}

float SpriteRendererFade::Level() const {
    return m_renderer->color.a;
}

void SpriteRendererFade::SetLevel(float level) {
    m_renderer->color.a = level;
}

// Fades loudness, with the source's volume in the place of an alpha.
void VolumeFade::OnCreate() {
    AnimationBase::OnCreate();
    m_source = GetComponent<Stage::AudioSource>();
}

float VolumeFade::Level() const {
    return m_source->volume;
}

void VolumeFade::SetLevel(float level) {
    m_source->volume = level;
}

}  // namespace Helper::Animation
