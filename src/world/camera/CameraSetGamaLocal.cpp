/*
 * Turns one brightness value, shared by all instances, into the input range of a SaturationLevels.
 * SetGama stores the value and applies it on its own instance, and OnFrame applies it wherever it
 * differs from the one last used.
 */
#include "world/camera/CameraSetGamaLocal.h"

#include "engine/Stage.h"
#include "engine/core/Preferences.h"
#include "engine/ui/Slider.h"
#include "world/camera/SaturationLevels.h"

namespace Wendrake {
namespace {

constexpr std::string_view playerPrefID = "globalGama";
constexpr float whitePoint = SaturationLevels::white;
// One below white, so that at -1 the two ends of the range still differ.
constexpr float highestBlackPoint = whitePoint - 1;

Stage::RunState<float> globalGama;

}  // namespace

void CameraSetGamaLocal::Describe(Stage::Type<CameraSetGamaLocal>& type) {
    type.Field("slider", &CameraSetGamaLocal::slider)
        .Field("saturationLevels", &CameraSetGamaLocal::saturationLevels)
        .Operation("SetGama", &CameraSetGamaLocal::SetGama);
}

void CameraSetGamaLocal::OnCreate() {
    *globalGama = Stage::Preferences::Float(playerPrefID);
    Apply();
    if (slider) slider->SetValue(*globalGama);
}

void CameraSetGamaLocal::SetGama(float newValue) {
    *globalGama = newValue;
    Stage::Preferences::SetFloat(playerPrefID, newValue);
    Apply();
}

void CameraSetGamaLocal::OnFrame() {
    if (*globalGama != m_oldGama) Apply();
}

void CameraSetGamaLocal::Apply() {
    // Recorded before the early return, or an instance without levels would call this every frame.
    m_oldGama = *globalGama;
    if (!saturationLevels) return;
    // Both blends clamp, so each sign of the value moves only its own end of the range.
    saturationLevels->minInput = Stage::Lerp(0, highestBlackPoint, -*globalGama);
    // At 0.25 this end falls to three quarters of white and minInput stays 0; at -0.25 this end
    // stays at white and minInput rises.
    saturationLevels->maxInput = Stage::Lerp(0, whitePoint, 1 - *globalGama);
}

}  // namespace Wendrake
