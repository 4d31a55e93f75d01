#include "toolkit/input/SwitchBasicInput.h"

#include "engine/Stage.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"

namespace Helper::Input {
namespace {

using enum SwitchButton;

// With the pad's button numbers.
constexpr std::pair<SwitchButton, int> BUTTON_MAPPING[] = {
    {A, 1},  {B, 0},  {X, 3}, {Y, 2}, {Up, 15}, {Down, 12}, {Left, 14}, {Right, 13},
    {LS, 8}, {RS, 9}, {L, 4}, {R, 5}, {ZL, 10}, {ZR, 11},   {Plus, 7},  {Minus, 6},
};

bool Ask(bool (*question)(Stage::Key), SwitchButton button) {
    for (const auto& [mapped, number] : BUTTON_MAPPING) {
        if (mapped == button) return question(Stage::PadButton(number));
    }
    return false;
}

}  // namespace

void ControllerButton::Describe(Stage::Type<ControllerButton>& type) {
    type.Field("code", &ControllerButton::code).Field("icon", &ControllerButton::icon);
}

bool SwitchBasicInput::GetButton(SwitchButton button) {
    return Ask(Stage::Input::KeyHeld, button);
}

bool SwitchBasicInput::GetButtonDown(SwitchButton button) {
    return Ask(Stage::Input::KeyPressed, button);
}

bool SwitchBasicInput::GetButtonUp(SwitchButton button) {
    return Ask(Stage::Input::KeyReleased, button);
}

}  // namespace Helper::Input
