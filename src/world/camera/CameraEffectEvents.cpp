/*
 * Turns the progress of an event into saturation or levels on the main camera. Init finds the
 * effect and, if the event says so, takes its present settings as the start; each progress update
 * then blends from there to the target. Init must come first, because updates do nothing until the
 * effect is found.
 */
#include "world/camera/CameraEffectEvents.h"

#include "engine/Stage.h"
#include "engine/render/Camera.h"

namespace Wendrake {

// Searches anew on each call, so a reused event works on whichever camera is the main one by then.
void CameraEffectEmotionEvent::Init() {
    const Stage::Ref<Stage::Camera> camera = Stage::Camera::Main();
    m_effect = camera ? camera->GetComponent<SaturationLevels>() : nullptr;
}

void SaturationEmotionEvent::Describe(Stage::Type<SaturationEmotionEvent>& type) {
    type.Base<CameraEffectEmotionEvent>()
        .Field("useStartSaturation", &SaturationEmotionEvent::useStartSaturation)
        .Field("from", &SaturationEmotionEvent::from)
        .Field("to", &SaturationEmotionEvent::to);
}

std::string SaturationEmotionEvent::ToString() const {
    return fmt::format("{}({} - {})", CameraEffectEmotionEvent::ToString(), from, to);
}

void SaturationEmotionEvent::Init() {
    CameraEffectEmotionEvent::Init();
    // Overwrites the authored start, so that value counts just when useStartSaturation is off. The
    // base Init must have run, as it fills cameraEffect().
    if (useStartSaturation && cameraEffect()) from = cameraEffect()->saturation;
}

void SaturationEmotionEvent::OnProgressUpdate(float progress) {
    // From 1 to 0, a progress of 0.25 gives 0.75.
    if (cameraEffect()) cameraEffect()->saturation = Stage::Lerp(from, to, progress);
}

void LevelsEmotionEvent::LevelsProperties::Describe(Stage::Type<LevelsProperties>& type) {
    type.Field("gamma", &LevelsProperties::gamma)
        .Field("minInput", &LevelsProperties::minInput)
        .Field("maxInput", &LevelsProperties::maxInput)
        .Field("minOutput", &LevelsProperties::minOutput)
        .Field("maxOutput", &LevelsProperties::maxOutput);
}

void LevelsEmotionEvent::Describe(Stage::Type<LevelsEmotionEvent>& type) {
    type.Base<CameraEffectEmotionEvent>()
        .Field("useStartLevels", &LevelsEmotionEvent::useStartLevels)
        .Field("from", &LevelsEmotionEvent::from)
        .Field("to", &LevelsEmotionEvent::to);
}

void LevelsEmotionEvent::Init() {
    CameraEffectEmotionEvent::Init();
    if (!useStartLevels || !cameraEffect()) return;
    const SaturationLevels& effect = *cameraEffect();
    // Matched to the fields by position, so this order must follow their declaration; two swapped
    // levels would still compile.
    from = {effect.gamma, Stage::ToInt(effect.minInput), Stage::ToInt(effect.maxInput), Stage::ToInt(effect.minOutput),
            Stage::ToInt(effect.maxOutput)};
}

void LevelsEmotionEvent::OnProgressUpdate(float progress) {
    if (!cameraEffect()) return;
    // Reads the same field from both ends, blends as float and rounds to a whole level: from 0 to
    // 10, a progress of 0.26 gives 2.6 and so 3.
    const auto level = [&](int LevelsProperties::*which) {
        return Stage::Round(Stage::Lerp(static_cast<float>(from.*which), static_cast<float>(to.*which), progress));
    };
    SaturationLevels& effect = *cameraEffect();
    // Not rounded like the levels, since gamma would then jump between whole numbers.
    effect.gamma = Stage::Lerp(from.gamma, to.gamma, progress);
    effect.minInput = level(&LevelsProperties::minInput);
    effect.maxInput = level(&LevelsProperties::maxInput);
    effect.minOutput = level(&LevelsProperties::minOutput);
    effect.maxOutput = level(&LevelsProperties::maxOutput);
}

}  // namespace Wendrake
