#pragma once

#include <span>
#include <string_view>

#include "engine/input/InputEvent.h"

// What the player is doing in this frame. "Pressed" and "released" are true for the one frame in which it happened; a
// press that ends within its own frame counts as pressed, held and released in that frame.
namespace Stage::Input {

// The one way in, for the window and for tests. The event takes effect at the start of the next frame.
void Queue(InputEvent event);

// This frame's events, in the order in which they came.
std::span<const InputEvent> Events();

bool KeyHeld(Key key);
bool KeyPressed(Key key);
bool KeyReleased(Key key);

// "The pointer" is the mouse, or the finger that came down first.
bool PointerHeld(PointerButton button = PointerButton::Left);
bool PointerReleased(PointerButton button = PointerButton::Left);
Vec2 PointerPosition();  // screen pixels, from the bottom left

struct Touch {
    int finger = 0;
    Vec2 position{};
};

// The fingers on the screen, oldest first.
std::span<const Touch> Touches();

// -1 to 1, from the arrow keys, W A S D, or a pad's cross or left stick. The axes are "Horizontal" and "Vertical"; any
// other name throws.
float Axis(std::string_view name);

Vec2 Wheel();  // notches turned

// While a field is being typed into, the phone shows its keyboard and keys do not move the axes.
void SetTyping(bool typing);
bool IsTyping();

}  // namespace Stage::Input
