#include "interaction/player/WaitForInput.h"

#include "engine/Stage.h"
#include "engine/input/Input.h"

namespace Wendrake {
namespace {

bool AxesAreAtRest() {
    return Stage::IsZero(Stage::Vec2(Stage::Input::Axis("Horizontal"), Stage::Input::Axis("Vertical")));
}

}  // namespace

void WaitForInput::Describe(Stage::Type<WaitForInput>& type) {
    type.Field("m_onInput", &WaitForInput::m_onInput);
}

void WaitForInput::OnStart() {
    m_zero = AxesAreAtRest();
}

void WaitForInput::OnFrame() {
    const bool wasAtRest = std::exchange(m_zero, AxesAreAtRest());
    if (Stage::Time::Scale() == 0) return;  // what is touched in the pause menu is not meant for the game
    if (Stage::Input::PointerReleased() || (wasAtRest && !m_zero)) m_onInput.Raise();
}

}  // namespace Wendrake
