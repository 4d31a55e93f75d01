#pragma once

#include "engine/core/Names.h"

namespace Stage {

// A key of the keyboard or a button of a pad. The phone's back key is Escape.
enum class Key {
    // clang-format off
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Return, Space, Tab, Backspace, Delete, Home, End, PageUp, PageDown,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    // In the order of the pad's button numbers, 0 to 15.
    PadSouth, PadEast, PadWest, PadNorth, PadLeftShoulder, PadRightShoulder, PadBack, PadStart,
    PadLeftStick, PadRightStick, PadLeftTrigger, PadRightTrigger, PadDown, PadRight, PadLeft, PadUp,
    // clang-format on
};

inline constexpr int keyCount = static_cast<int>(Key::PadUp) + 1;
template <>
inline constexpr int enumeratorLimit<Key> = keyCount;

// The pad button with this number; None when there is no such button.
constexpr Key PadButton(int number) {
    constexpr int first = static_cast<int>(Key::PadSouth);
    return number >= 0 && number < keyCount - first ? static_cast<Key>(first + number) : Key::None;
}

// A touch counts as the left button.
enum class PointerButton { Left, Right, Middle };

inline constexpr int pointerButtonCount = 3;

}  // namespace Stage
