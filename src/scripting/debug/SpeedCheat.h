#pragma once

#include "engine/core/Component.h"

namespace Wendrake {

class CharacterMotor;

// While it is on, the player of every scene hurries.
class SpeedCheat : public Stage::Component {
public:
    static void Describe(Stage::Type<SpeedCheat>& type);

    float speedFactor = 2.5f;

private:
    void OnFrame() override;
    void OnDisable() override;

    Stage::Ref<CharacterMotor> m_hurried;
    float m_ownFactor = 1;
};

}  // namespace Wendrake
