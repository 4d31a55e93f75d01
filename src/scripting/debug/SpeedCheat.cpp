/*
 * Gives the player's motor the cheat's speed factor on the first frame that finds a player, and
 * puts the motor's own factor back when switched off.
 */
#include "scripting/debug/SpeedCheat.h"

#include "engine/core/Type.h"
#include "interaction/player/CharacterMotor.h"
#include "interaction/player/PlayerController.h"

namespace Wendrake {

void SpeedCheat::Describe(Stage::Type<SpeedCheat>& type) {
    type.Field("speedFactor", &SpeedCheat::speedFactor);
}

void SpeedCheat::OnFrame() {
    // Applied once per motor. When a motor is destroyed with its scene the reference tests empty,
    // so the next player is picked up.
    if (m_hurried) return;
    const auto player = PlayerController::currentPlayer();
    if (!player) return;
    m_hurried = player->motor();
    // Has to be read before it is overwritten, or there would be nothing to go back to.
    m_ownFactor = m_hurried->speedFactor;
    m_hurried->SetSpeedFactor(speedFactor);
}

void SpeedCheat::OnDisable() {
    if (const auto motor = std::exchange(m_hurried, {})) motor->SetSpeedFactor(m_ownFactor);
}

}  // namespace Wendrake
