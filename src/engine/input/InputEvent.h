#pragma once

#include <string>
#include <variant>

#include "engine/input/Key.h"
#include "engine/maths/Maths.h"

namespace Stage {

// Fingers have ids from 0 upwards.
inline constexpr int mousePointer = -1;

// What the mouse or one finger did.
struct PointerInput {
    enum class Action { Move, Press, Release, Leave };

    Action action = Action::Move;
    Vec2 position{};  // screen pixels, from the bottom left
    int pointer = mousePointer;
    PointerButton button = PointerButton::Left;
};

struct KeyInput {
    Key key = Key::None;
    bool down = false;  // down again without an up in between is the keyboard's auto-repeat
};

struct TextInput {
    std::string text;
};

struct WheelInput {
    Vec2 notches{};  // y is positive away from the user
};

// One direction of a pad's left stick.
struct StickInput {
    int axis = 0;     // 0 to the right, 1 upwards
    float value = 0;  // -1 to 1
};

using InputEvent = std::variant<PointerInput, KeyInput, TextInput, WheelInput, StickInput>;

}  // namespace Stage
