#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace Wendrake {

// Tells the scene whenever a finger lifts, or a direction begins to be pressed.
class WaitForInput : public Stage::Component {
public:
    static void Describe(Stage::Type<WaitForInput>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Stage::SceneEvent m_onInput;
    bool m_zero = true;  // both axes were at rest in the last frame
};

}  // namespace Wendrake
