/*
 * Adds chance to a scene in three separate ways: an offset drawn anew in each frame, a colour
 * drawn once at creation, and particles emitted after random waits. The components share no state.
 */
#include "scenes/effects/RandomEffects.h"

#include "engine/Stage.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "toolkit/utilities/GenericExtensions.h"

namespace Wendrake {

void Shake::Describe(Stage::Type<Shake>& type) {
    type.Field("transformParent", &Shake::transformParent)
        .Field("transformToShake", &Shake::transformToShake)
        .Field("shakeAmount", &Shake::shakeAmount);
}

void Shake::OnFrame() {
    // The offset starts from the parent each time and never adds up, so the object stays within
    // `shakeAmount` of it.
    transformToShake->SetPosition(transformParent->Position() + Stage::Random::InsideUnitSphere() * shakeAmount);
}

void RandomMaterialColor::Describe(Stage::Type<RandomMaterialColor>& type) {
    type.Field("renderer", &RandomMaterialColor::renderer)
        .Field("colorPropertyName", &RandomMaterialColor::colorPropertyName);
}

void RandomMaterialColor::OnAuthoringReset() {
    renderer = GetComponent<Stage::MeshRenderer>();
}

void RandomMaterialColor::OnCreate() {
    // The colour is set on this renderer, and not in its material.
    Stage::PropertyBlock properties;
    properties.SetColor(colorPropertyName, {Stage::Random::Value(), Stage::Random::Value(), Stage::Random::Value(), 0});
    renderer->SetProperties(properties);
}

void ParticulRandomEmit::Describe(Stage::Type<ParticulRandomEmit>& type) {
    type.Field("particleSystem", &ParticulRandomEmit::particleSystem)
        .Field("randomTime", &ParticulRandomEmit::randomTime)
        .Field("randomPitch", &ParticulRandomEmit::randomPitch)
        .Field("timer", &ParticulRandomEmit::timer)
        .Field("EmitSounds", &ParticulRandomEmit::EmitSounds)
        .Field("source", &ParticulRandomEmit::source)
        .Field("OnEmit", &ParticulRandomEmit::OnEmit);
}

void ParticulRandomEmit::OnFrame() {
    timer -= Stage::Time::Delta();
    if (timer > 0) return;
    // The new wait starts from now, so a long frame still emits one particle and the overshoot is
    // dropped. It is drawn before the event, so a listener that changes `timer` has the last word.
    RestartTimer();
    particleSystem->Emit(1);
    // The source is used only when there are sounds, so a silent emitter needs none.
    if (!EmitSounds.empty()) {
        source->pitch = Stage::Random::Range(randomPitch.x, randomPitch.y);
        source->PlayOneShot(GenericExtensions::GetRandom(EmitSounds));
    }
    OnEmit.Raise();
}

void ParticulRandomEmit::RestartTimer() {
    timer = Stage::Random::Range(randomTime.x, randomTime.y);
}

}  // namespace Wendrake
