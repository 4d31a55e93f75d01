#pragma once

#include <string>

#include "engine/audio/MixerParts.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/formats/Nrbf.h"

namespace Helper::UI {

// A widget whose value a `GameSettingsManager` keeps, under the name of its object.
class Setting : public Stage::Component {
public:
    using Value = Stage::Nrbf::Boxed;

    // Shows a stored value. One of the wrong kind is ignored, with a warning.
    virtual void InitializeValue(const Value& stored) { value = stored; }
    void OnChanged() const { onChanged.Raise(); }

    Value value;
    Stage::Event<> onChanged;  // once the value has settled

protected:
    Setting() = default;
};

// The index chosen in the dropdown on its object.
class DropDownSetting : public Setting {
public:
    void InitializeValue(const Value& stored) override;

protected:
    void OnCreate() override;
    virtual void OnValueChanged(int index);
};

// The value of the slider on its object. A drag is reported once, a moment after the last movement.
class SliderSetting : public Setting {
public:
    void InitializeValue(const Value& stored) override;

protected:
    SliderSetting() = default;

    void OnCreate() override;
    void OnFrame() override;
    virtual void OnValueChanged(float sliderValue);

private:
    float m_timer = 0;  // seconds until the change is reported
};

// Drives a mixer's parameter from a slider that runs from 0, which is silence, to 1.
class VolumeSetting : public SliderSetting {
public:
    static void Describe(Stage::Type<VolumeSetting>& type);

    void InitializeValue(const Value& stored) override;
    void SetVolume(float level);

    Stage::MixerGroup group;  // any group of the mixer
    std::string parameter;
    float min = 0;  // decibels, just above 0
    float max = 0;

private:
    void OnCreate() override;
    void OnValueChanged(float sliderValue) override;

    void FollowValue();
};

}  // namespace Helper::UI
