#pragma once

#include <string>
#include <vector>

#include "engine/assets/Resource.h"
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/maths/Vectors.h"

namespace Stage {
class AudioClip;
class AudioSource;
class MeshRenderer;
class ParticleSystem;
}  // namespace Stage

// Small touches of chance.
namespace Wendrake {

// Jitters one object round another, in every frame.
class Shake : public Stage::Component {
public:
    static void Describe(Stage::Type<Shake>& type);

    Stage::Ref<Stage::Transform> transformParent;
    Stage::Ref<Stage::Transform> transformToShake;
    float shakeAmount = 0;

private:
    void OnFrame() override;
};

// Gives one mesh a colour of its own, once. Its alpha is 0, so the material must be opaque.
class RandomMaterialColor : public Stage::Component {
public:
    static void Describe(Stage::Type<RandomMaterialColor>& type);

    Stage::Ref<Stage::MeshRenderer> renderer;
    std::string colorPropertyName = "_Color";

private:
    void OnAuthoringReset() override;
    void OnCreate() override;
};

// Emits one particle now and then, with one of its sounds.
class ParticulRandomEmit : public Stage::Component {
public:
    static void Describe(Stage::Type<ParticulRandomEmit>& type);

    Stage::Ref<Stage::ParticleSystem> particleSystem;
    Stage::Vec2 randomTime;  // the shortest and the longest wait, in seconds
    Stage::Vec2 randomPitch{1};
    float timer = 0;
    std::vector<Stage::Resource<Stage::AudioClip>> EmitSounds;
    Stage::Ref<Stage::AudioSource> source;
    Stage::SceneEvent OnEmit;

private:
    void OnCreate() override { RestartTimer(); }
    void OnFrame() override;

    void RestartTimer();
};

}  // namespace Wendrake
