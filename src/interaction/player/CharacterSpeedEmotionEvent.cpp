/*
 * Blends a motor's speed factor between two values as an emotion progresses. `Init` settles the
 * starting value and `OnProgressUpdate` applies the blend; without a motor both do nothing.
 */
#include "interaction/player/CharacterSpeedEmotionEvent.h"

#include "engine/Stage.h"
#include "interaction/player/CharacterMotor.h"
#include "toolkit/utilities/ComponentExtensions.h"

namespace Wendrake {

void CharacterSpeedEmotionEvent::Describe(Stage::Type<CharacterSpeedEmotionEvent>& type) {
    type.Base<ProgressiveEmotionEvent>()
        .Field("motor", &CharacterSpeedEmotionEvent::motor)
        .Field("useStartValue", &CharacterSpeedEmotionEvent::useStartValue)
        .Field("from", &CharacterSpeedEmotionEvent::from)
        .Field("to", &CharacterSpeedEmotionEvent::to);
}

void CharacterSpeedEmotionEvent::OnAuthoringReset() {
    motor = ComponentExtensions::GetNearestComponent<CharacterMotor>(*this);
}

std::string CharacterSpeedEmotionEvent::ToString() const {
    return motor ? ProgressiveEmotionEvent::ToString() + motor->Name() : "";
}

void CharacterSpeedEmotionEvent::Init() {
    // Read here rather than at each update, since the updates themselves change the factor.
    if (useStartValue && motor) from = motor->speedFactor;
}

void CharacterSpeedEmotionEvent::OnProgressUpdate(float progress) {
    // With `from` 1 and `to` 0, a progress of 0.25 gives a factor of 0.75.
    if (motor) motor->SetSpeedFactor(Stage::Lerp(from, to, progress));
}

}  // namespace Wendrake
