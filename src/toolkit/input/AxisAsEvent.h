#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace Stage {
class CanvasGroup;
}

namespace Helper::Input {

// Turns an axis into steps, as a held key repeats. It rests while the nearest canvas group is not interactable.
class AxisAsEvent : public Stage::Component {
public:
    static void Describe(Stage::Type<AxisAsEvent>& type);

    void Trigger(float sign);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    std::string m_axis = "Horizontal";
    bool m_repeat = false;
    float m_repeatFirstDelay = 1;  // seconds
    float m_repeatDelay = 0.5f;
    Stage::SceneEvent m_onPositive;
    Stage::SceneEvent m_onNegative;
    float m_lastSign = 0;
    double m_nextReapeat = 0;  // game time
    Stage::Ref<Stage::CanvasGroup> m_canvasGroup;
};

}  // namespace Helper::Input
