#pragma once

#include "Player.h"

namespace Testing {

// Taps a conversation's lines through, at a reader's pace, until a text shows.
void ReadOnUntil(Player& player, std::string_view text);
// The same until that choice is offered, and takes it.
void Choose(Player& player, std::string_view choice);

}  // namespace Testing
