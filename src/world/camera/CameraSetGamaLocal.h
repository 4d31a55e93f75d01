#pragma once

#include "engine/core/Component.h"

namespace Stage {
class Slider;
}

namespace Wendrake {

class SaturationLevels;

// The player's brightness option, from -1 to 1, which is stored. One stands beside the options' slider and one on each
// camera; a change on any of them reaches the others in the next frame.
class CameraSetGamaLocal : public Stage::Component {
public:
    static void Describe(Stage::Type<CameraSetGamaLocal>& type);

    void SetGama(float newValue);

    Stage::Ref<Stage::Slider> slider;               // may be empty
    Stage::Ref<SaturationLevels> saturationLevels;  // may be empty

private:
    void OnCreate() override;
    void OnFrame() override;
    void Apply();

    float m_oldGama = 0;  // the value that it last applied
};

}  // namespace Wendrake
