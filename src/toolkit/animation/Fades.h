#pragma once

#include "toolkit/animation/AnimationBase.h"

namespace Stage {
class AudioSource;
class CanvasGroup;
class UiImage;
class MeshRenderer;
class SpriteRenderer;
}  // namespace Stage

namespace Helper::Animation {

class BaseAlpha;

// A tween of one level, which stops at its ends however far the curve swings out.
class LevelFade : public AnimationBase {
public:
    static void Describe(Stage::Type<LevelFade>& type);

    void Initialize(const Settings& settings) override;

private:
    void SetValues() override { m_origin = Level(); }
    void UpdateAnimation(float progress) override { SetLevel(Stage::Lerp(m_origin, m_target, progress)); }

    virtual float Level() const = 0;
    virtual void SetLevel(float level) = 0;

    float m_origin = 0;
    float m_target = 0;
};

// Fades the base alpha of its object's colour blender if there is one, else its canvas group.
class CanvasFade : public LevelFade {
    void OnCreate() override;
    float Level() const override;
    void SetLevel(float level) override;

    Stage::Ref<Stage::CanvasGroup> m_canvasGroup;
    Stage::Ref<BaseAlpha> m_globalColor;
};

// Fades its object's UI image.
class Fade : public LevelFade {
    void OnCreate() override;
    float Level() const override;
    void SetLevel(float level) override;

    Stage::Ref<Stage::UiImage> m_image;
};

// Fades the colour of its object's mesh, on a material of that mesh's own.
class MaterialFade : public LevelFade {
    void OnCreate() override;
    float Level() const override;
    void SetLevel(float level) override;

    Stage::Ref<Stage::MeshRenderer> m_renderer;
};

// Fades its object's sprite.
class SpriteRendererFade : public LevelFade {
    void OnCreate() override;
    float Level() const override;
    void SetLevel(float level) override;

    Stage::Ref<Stage::SpriteRenderer> m_renderer;
};

// Fades the volume of its object's audio source. Its target can only be authored.
class VolumeFade : public LevelFade {
public:
    void Initialize(const Settings& settings) override { AnimationBase::Initialize(settings); }

private:
    void OnCreate() override;
    float Level() const override;
    void SetLevel(float level) override;

    Stage::Ref<Stage::AudioSource> m_source;
};

}  // namespace Helper::Animation
