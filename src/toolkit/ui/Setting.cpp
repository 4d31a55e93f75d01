/*
 * Keeps the value of a setting in step with the dropdown or slider on its object. User changes
 * arrive through OnValueChanged, which stores the value and leads to onChanged, at once for a
 * dropdown and after a pause for a slider. Stored values come in through InitializeValue. A volume
 * also passes each new level on to the audio mixer.
 */
#include "toolkit/ui/Setting.h"

#include "engine/Stage.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibels.h"
#include "engine/core/RealTime.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"

namespace Helper::UI {
namespace {

constexpr float settleTime = 0.7f;  // seconds

// The control has the last word, since it keeps a value within its range.
template <class Control, class Kind>
void Restore(Setting& setting, const Setting::Value& stored) {
    // The kind must match exactly: an int stored for a slider is not converted, and the setting
    // keeps the value it had.
    const Kind* value = std::get_if<Kind>(&stored);
    if (!value) return Stage::Log::Warning(setting, "The stored setting '{}' is of the wrong kind", setting.Name());
    Control& control = *setting.GetComponent<Control>();
    control.SetValue(*value);
    setting.value = control.Value();
}

}  // namespace

void DropDownSetting::OnCreate() {
    Stage::Dropdown& dropdown = *GetComponent<Stage::Dropdown>();
    dropdown.onValueChanged.Join(this, &DropDownSetting::OnValueChanged);
    // Gives the setting a value of its own even if no stored one follows.
    value = dropdown.Value();
}

void DropDownSetting::InitializeValue(const Value& stored) {
    Restore<Stage::Dropdown, int>(*this, stored);
}

void DropDownSetting::OnValueChanged(int index) {
    value = index;
    OnChanged();
}

void SliderSetting::OnCreate() {
    Stage::Slider& slider = *GetComponent<Stage::Slider>();
    slider.onValueChanged.Join(this, &SliderSetting::OnValueChanged);
    value = slider.Value();
}

void SliderSetting::InitializeValue(const Value& stored) {
    Restore<Stage::Slider, float>(*this, stored);
}

void SliderSetting::OnValueChanged(float sliderValue) {
    value = sliderValue;
    // Each movement restarts the wait: moves at 0 and 0.5 seconds are reported once, at about 1.2.
    m_timer = settleTime;
}

void SliderSetting::OnFrame() {
    // Zero or less means that nothing is waiting, so the check after the subtraction succeeds once
    // per wait.
    if (m_timer <= 0) return;
    m_timer -= Stage::RealTime::DeltaFor(*this);
    if (m_timer <= 0) OnChanged();
}

void VolumeSetting::Describe(Stage::Type<VolumeSetting>& type) {
    type.Field("group", &VolumeSetting::group)
        .Field("parameter", &VolumeSetting::parameter)
        .Field("min", &VolumeSetting::min)
        .Field("max", &VolumeSetting::max)
        .Operation("SetVolume", &VolumeSetting::SetVolume);
}

void VolumeSetting::OnCreate() {
    // The base goes first, since FollowValue reads the value it sets.
    SliderSetting::OnCreate();
    FollowValue();
}

void VolumeSetting::InitializeValue(const Value& stored) {
    SliderSetting::InitializeValue(stored);
    FollowValue();
}

void VolumeSetting::OnValueChanged(float sliderValue) {
    SliderSetting::OnValueChanged(sliderValue);
    // The mixer follows during the drag, without waiting for the slider to settle.
    FollowValue();
}

void VolumeSetting::FollowValue() {
    if (const float* level = std::get_if<float>(&value)) SetVolume(*level);
}

void VolumeSetting::SetVolume(float level) {
    // Exactly 0 bypasses the range. With min -40 and max 0, a level of 0.5 gives -20 decibels.
    const float decibels = level == 0 ? Stage::silentDecibels : Stage::Lerp(min, max, level);
    if (!group || !group.mixer->SetParameter(parameter, decibels)) {
        Stage::Log::Error(*this, "There is no mixer parameter '{}'", parameter);
    }
}

}  // namespace Helper::UI
