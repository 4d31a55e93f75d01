#pragma once

#include "world/camera/SaturationLevels.h"
#include "world/states/EmotionEvent.h"

namespace Wendrake {

// An emotion event that drives the main camera's `SaturationLevels`. Without one it does nothing.
class CameraEffectEmotionEvent : public ProgressiveEmotionEvent {
public:
    void Init() override;

protected:
    const Stage::Ref<SaturationLevels>& cameraEffect() const { return m_effect; }

private:
    Stage::Ref<SaturationLevels> m_effect;
};

class SaturationEmotionEvent : public CameraEffectEmotionEvent {
public:
    static void Describe(Stage::Type<SaturationEmotionEvent>& type);

    std::string ToString() const override;
    void Init() override;

    bool useStartSaturation = true;  // `from` is the camera's saturation when the collection starts
    float from = 1;
    float to = 0;

private:
    void OnProgressUpdate(float progress) override;
};

class LevelsEmotionEvent : public CameraEffectEmotionEvent {
public:
    struct LevelsProperties {
        static void Describe(Stage::Type<LevelsProperties>& type);

        float gamma = 1;
        int minInput = 0;
        int maxInput = SaturationLevels::white;
        int minOutput = 0;
        int maxOutput = SaturationLevels::white;
    };

    static void Describe(Stage::Type<LevelsEmotionEvent>& type);

    void Init() override;

    bool useStartLevels = true;  // `from` is the camera's levels when the collection starts
    LevelsProperties from;
    LevelsProperties to;

private:
    void OnProgressUpdate(float progress) override;
};

}  // namespace Wendrake
