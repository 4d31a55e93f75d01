#pragma once

#include "world/states/EmotionEvent.h"

namespace Wendrake {

class CharacterMotor;

// Hurries or slows a character as an emotion rises.
class CharacterSpeedEmotionEvent : public ProgressiveEmotionEvent {
public:
    static void Describe(Stage::Type<CharacterSpeedEmotionEvent>& type);

    std::string ToString() const override;
    void Init() override;

    Stage::Ref<CharacterMotor> motor;
    bool useStartValue = true;  // the motor's own speed factor takes the place of `from`
    float from = 1;
    float to = 0;

private:
    void OnAuthoringReset() override;
    void OnProgressUpdate(float progress) override;
};

}  // namespace Wendrake
