#pragma once

#include "engine/assets/Resource.h"

namespace Stage {
class Sprite;
template <class T>
class Type;
}  // namespace Stage

namespace Helper::Input {

// The buttons of a handheld console's controller.
enum class SwitchButton { None, A, B, X, Y, RS, R, ZR, Plus, Up, Down, Left, Right, LS, L, ZL, Minus };

// A button, and the picture that stands for it on screen.
struct ControllerButton {
    static void Describe(Stage::Type<ControllerButton>& type);

    SwitchButton code = SwitchButton::None;
    Stage::Resource<Stage::Sprite> icon;
};

// Held, pressed in this frame and released in this frame. `None` is never any of them.
namespace SwitchBasicInput {

bool GetButton(SwitchButton button);
bool GetButtonDown(SwitchButton button);
bool GetButtonUp(SwitchButton button);

}  // namespace SwitchBasicInput
}  // namespace Helper::Input
